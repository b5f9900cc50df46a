/*
 * Passes the avatar's movement to its animator and runs a loop of idle glances beside it. One flag
 * tells whether the loop runs, so that there is at most one: starting raises it, and walking or an
 * explicit stop lowers it.
 */
#include "view/avatar/PlayerVisualization.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"

namespace tv {

namespace {
    constexpr const char* c_lookUpParameter = "LookUp";
    constexpr float c_attackFade = 0.05f;

    // Ranges of seconds.
    constexpr Vec2 c_firstLookDelay {3, 5};
    constexpr Vec2 c_lookDuration {2, 3};
    constexpr Vec2 c_nextLookDelay {7, 10};

    float drawFrom(Vec2 range) { return showDice().range(range.x, range.y); }
}

TV_COMPONENT(PlayerVisualization, Component);

void PlayerVisualization::describe(Description<PlayerVisualization>& d)
{
    d.required("m_animator", &PlayerVisualization::m_animator);
    d.field("m_goRedHammer", &PlayerVisualization::m_goRedHammer);
    d.field("m_goGreenHammer", &PlayerVisualization::m_goGreenHammer);
    d.state("m_bLookUpTimer", &PlayerVisualization::m_bLookUpTimer);
    d.operation("startLookUpTimer", &PlayerVisualization::startLookUpTimer);
    d.operation("startLookUpTimerImmediately", &PlayerVisualization::startLookUpTimerImmediately);
    d.operation("stopLookUp", &PlayerVisualization::stopLookUp);
    d.operation("attackAnim", &PlayerVisualization::attackAnim);
    d.operation("greenHammer", &PlayerVisualization::greenHammer);
    d.operation("redHammer", &PlayerVisualization::redHammer);
}

void PlayerVisualization::moveAnim(float _fSpeed)
{
    m_animator->setFloat("Speed", _fSpeed);
    if (_fSpeed != 0 && m_bLookUpTimer)
        stopLookUp();
}

void PlayerVisualization::attackAnim() { m_animator->crossFade("Attack", c_attackFade); }

void PlayerVisualization::startLookUpTimerImmediately()
{
    // Replaces a running loop instead of adding a second.
    stopAllRoutines();
    m_bLookUpTimer = true;
    start(lookUpNowAndThen(0));
}

void PlayerVisualization::startLookUpTimer()
{
    // The exchange raises the flag and returns its old value, so a call while the loop runs
    // changes nothing, not even the delay.
    if (!std::exchange(m_bLookUpTimer, true))
        start(lookUpNowAndThen(drawFrom(c_firstLookDelay)));
}

void PlayerVisualization::stopLookUp()
{
    stopAllRoutines();
    // The loop may have been stopped in the middle of a glance and can no longer reset this
    // itself.
    m_animator->setBool(c_lookUpParameter, false);
    m_bLookUpTimer = false;
}

Routine PlayerVisualization::lookUpNowAndThen(float delay)
{
    // Only the first delay comes from the caller. A glance of 2 to 3 seconds and a pause of 7 to
    // 10 put 9 to 13 seconds between the starts of two glances.
    for (;; delay = drawFrom(c_nextLookDelay)) {
        co_await seconds(delay);
        m_animator->setBool(c_lookUpParameter, true);
        co_await seconds(drawFrom(c_lookDuration));
        m_animator->setBool(c_lookUpParameter, false);
    }
}

void PlayerVisualization::holdHammer(bool green)
{
    // Both are set on each call, so one hammer shows at a time whatever was held before.
    m_goGreenHammer->setActive(green);
    m_goRedHammer->setActive(!green);
}

}
