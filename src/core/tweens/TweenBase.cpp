/*
 * Carries a time between zero and the duration, turns it into a curve value and hands that to a
 * subclass through onTween. Once play has started it, step adds frame time, signed by
 * m_iMultiplier, through setPassedTime until the time leaves its range. Then finishRun tells the
 * subclass, executes the command, and rests, turns or starts over by mode. Whatever changes
 * direction pauses first, so a caller who wants motion must call play afterwards.
 */
#include "core/tweens/TweenBase.h"

#include "core/commands/Command.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(TweenBase, BaseScript);
TV_COMPONENT(TweenBaseVectors, TweenBase);

constexpr int c_forwardRun = 1;
constexpr int c_backwardRun = -1;

void TweenBase::describe(Description<TweenBase>& d)
{
    d.field("m_strLabel", &TweenBase::m_strLabel);
    d.field("m_fDuration", &TweenBase::m_fDuration);
    d.field("m_animCurve", &TweenBase::m_animCurve);
    d.field("m_cmdOnFinished", &TweenBase::m_cmdOnFinished);
    d.field("m_eTweenMode", &TweenBase::m_eTweenMode);
    d.state("m_fPassedTime", &TweenBase::m_fPassedTime);
    d.state("m_fVal", &TweenBase::m_fVal);
    d.state("m_iMultiplier", &TweenBase::m_iMultiplier);
    d.state("m_bIsPlaying", &TweenBase::m_bIsPlaying);
    d.operation("play", &TweenBase::play);
    d.operation("pause", &TweenBase::pause);
    d.operation("stop", &TweenBase::stop);
    d.operation("setReverse", &TweenBase::setReverse);
    d.operation("setForward", &TweenBase::setForward);
    d.operation("toggleDir", &TweenBase::toggleDir);
    d.operation("setPassedTime", &TweenBase::setPassedTime);
    d.operation("rewind", &TweenBase::rewind);
}

void TweenBase::play()
{
    if (m_bIsPlaying)
        return;
    m_bIsPlaying = true;
    ++m_runsStarted;
    start(m_steps, step());
}

void TweenBase::pause()
{
    m_steps.stop();
    m_bIsPlaying = false;
}

void TweenBase::stop()
{
    pause();
    rewind();
}

void TweenBase::setReverse()
{
    pause();
    m_iMultiplier = c_backwardRun;
    // The exact comparison works because rewind and finishRun leave exactly 0 or the duration. A
    // time between the ends is kept, so the tween turns where it stands.
    if (m_fPassedTime == 0)
        m_fPassedTime = m_fDuration;
}

void TweenBase::setForward()
{
    pause();
    m_iMultiplier = c_forwardRun;
    if (m_fPassedTime == m_fDuration)
        m_fPassedTime = 0;
}

void TweenBase::playForward()
{
    setForward();
    play();
}

void TweenBase::playReverse()
{
    setReverse();
    play();
}

void TweenBase::toggleDir()
{
    if (m_iMultiplier == c_forwardRun)
        setReverse();
    else
        setForward();
}

void TweenBase::setPassedTime(float _fPassedTime)
{
    m_fPassedTime = _fPassedTime;
    // Stands in for the quotient when the duration is zero or less: such a tween goes straight to
    // the end it faces.
    const float endAhead = m_iMultiplier == c_forwardRun ? 1 : 0;
    m_fVal = m_animCurve.evaluate(m_fDuration > 0 ? m_fPassedTime / m_fDuration : endAhead);
    onTween();
}

void TweenBase::rewind()
{
    m_fPassedTime = 0;
    m_iMultiplier = c_forwardRun;
}

Routine TweenBase::step()
{
    // The run ends a frame after the step that crossed its end.
    while (m_fPassedTime >= 0 && m_fPassedTime <= std::max(m_fDuration, 0.0f)) {
        // Both bounds belong to the range, so a run can begin exactly on an end. The last step may
        // overshoot: from 0.99 of 1 second, a 0.02 frame gives 1.01.
        setPassedTime(m_fPassedTime + frameTime() * static_cast<float>(m_iMultiplier));
        co_await nextFrame();
    }
    finishRun();
}

void TweenBase::finishRun()
{
    // An overshoot left in place would make the next PingPong run end before its first step. The
    // max keeps the upper bound from falling below the lower one, which clamp does not allow.
    m_fPassedTime = std::clamp(m_fPassedTime, 0.0f, std::max(m_fDuration, 0.0f));
    onFinished();
    const unsigned endedRun = m_runsStarted;
    executeIfSet(m_cmdOnFinished);
    // The command has stopped this tween and sent it on another run, which is not ours to end.
    if (m_runsStarted != endedRun)
        return;

    // The time already rests on the end just reached, so a new sign is enough: at 2 of 2 seconds
    // the next run counts down.
    if (m_eTweenMode == TweenMode::PingPong)
        m_iMultiplier = -m_iMultiplier;
    else
        rewind();
    // Must be cleared before play, which returns at once while it is set.
    m_bIsPlaying = false;
    if (m_eTweenMode != TweenMode::Clamp)
        play();
}

void TweenBaseVectors::describe(Description<TweenBaseVectors>& d)
{
    d.field("m_transTarget", &TweenBaseVectors::m_transTarget);
    d.field("m_v3Start", &TweenBaseVectors::m_v3Start);
    d.field("m_v3End", &TweenBaseVectors::m_v3End);
    d.field("m_bSetToV3StartOnBegin", &TweenBaseVectors::m_bSetToV3StartOnBegin);
    d.state("m_v3Val", &TweenBaseVectors::m_v3Val);
}

void TweenBaseVectors::onCreate()
{
    // The target is settled before the start value is applied, since onTween skips a missing one.
    TweenBase::onCreate();
    defaultToOwnObject(m_transTarget);
    m_v3Val = m_v3Start;
    if (m_bSetToV3StartOnBegin)
        onTween();
}

void TweenBaseVectors::onTween()
{
    m_v3Val = blend(m_v3Start, m_v3End, fVal());
    if (m_transTarget)
        onVectorTween();
}

}
