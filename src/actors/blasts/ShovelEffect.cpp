/*
 * Waits for a delay, then moves the shovel in a straight line and smashes its tile on landing.
 * Nothing moves until the delayed callback has stored both end points and raised the flying flag,
 * which the frame callback checks. Landing clears that flag, so it happens once per flight.
 */
#include "actors/blasts/ShovelEffect.h"

#include "actors/ActorHelpers.h"
#include "board/tiles/TileScript.h"
#include "core/PrefabManager.h"
#include "platform/scene/Scene.h"
#include "view/camera/FollowCamScript.h"

namespace tv {

TV_COMPONENT(ShovelEffect, BaseScript);

void ShovelEffect::describe(Description<ShovelEffect>& d)
{
    d.field("m_fDuration", &ShovelEffect::m_fDuration);
    d.state("m_tileScript", &ShovelEffect::m_tileScript);
    d.state("m_followCamScript", &ShovelEffect::m_followCamScript);
    d.state("m_v3StartPos", &ShovelEffect::m_v3StartPos);
    d.state("m_v3TargetPos", &ShovelEffect::m_v3TargetPos);
    d.state("m_bFly", &ShovelEffect::m_bFly);
    d.state("m_fPassedTime", &ShovelEffect::m_fPassedTime);
}

void ShovelEffect::setTargetAndStartDelayed(Vec3 _v3Pos, float _fDelay, Handle<TileScript> _tileScript)
{
    m_tileScript = _tileScript;
    m_followCamScript = startFollowCam(trans());
    after(_fDelay, [this, _v3Pos] {
        m_v3StartPos = position();
        // The flight is level: only x and z come from the tile, and the height is the shovel's
        // own.
        m_v3TargetPos = {_v3Pos.x, m_v3StartPos.y, _v3Pos.z};
        m_bFly = true;
    });
}

void ShovelEffect::onFrame()
{
    if (!m_bFly)
        return;
    m_fPassedTime += frameTime();
    const bool arrived = m_fPassedTime >= m_fDuration;
    // The last step uses the exact target, so a long frame cannot overshoot it.
    trans().setPosition(arrived ? m_v3TargetPos : blend(m_v3StartPos, m_v3TargetPos, m_fPassedTime / m_fDuration));
    if (arrived)
        land();
}

void ShovelEffect::land()
{
    m_bFly = false;
    m_v3TargetPos.y = 0;
    world().spawn(PrefabManager::Instance()->m_goShovelSmoke, m_v3TargetPos);
    // The tile may have gone during the flight; then only the smoke appears.
    if (!m_tileScript)
        return;
    m_followCamScript->onArrowDeath(m_tileScript->position(), true);
    m_tileScript->smash();
}

}
