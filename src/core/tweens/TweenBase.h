#pragma once

#include "core/BaseScript.h"
#include "platform/math/Curve.h"

namespace tv {

class Command;

/// Runs a value along a curve over a duration, applies it to a target each frame and executes a command at each end.
class TweenBase : public BaseScript {
public:
    enum class TweenMode { Clamp, PingPong, Loop };

    static void describe(Description<TweenBase>& d);

    /// Goes on from where it stands, in the direction it has; the first step runs inside this call.
    void play();
    void pause();
    /// Pauses and rewinds. The target keeps its last value.
    void stop();
    /// Both pause and turn the tween. One that stands at the end it would run toward moves to the other end.
    void setReverse();
    void setForward();
    void toggleDir();
    void playForward();
    void playReverse();
    /// Applies the value for that time at once, without starting or stopping.
    void setPassedTime(float _fPassedTime);
    void rewind();

    float fVal() const { return m_fVal; }
    bool bIsPlaying() const { return m_bIsPlaying; }

    float m_fDuration = 1;
    Curve m_animCurve;
    Handle<Command> m_cmdOnFinished;
    TweenMode m_eTweenMode = TweenMode::Clamp;

protected:
    /// Applies `fVal` to the target.
    virtual void onTween() = 0;
    /// At each end, before the finish command.
    virtual void onFinished() { }

private:
    Routine step();
    void finishRun();

    std::string m_strLabel;
    float m_fPassedTime = 0;
    float m_fVal = 0;
    int m_iMultiplier = 1;
    bool m_bIsPlaying = false;
    unsigned m_runsStarted = 0;
    RoutineSlot m_steps;
};

/// A tween between two vectors, which may be changed at any time.
class TweenBaseVectors : public TweenBase {
public:
    static void describe(Description<TweenBaseVectors>& d);

    Vec3 v3Val() const { return m_v3Val; }

    Handle<Object> m_transTarget;
    Vec3 m_v3Start = c_zero;
    Vec3 m_v3End = c_zero;

protected:
    void onCreate() override;
    void onTween() final;
    /// Applies `v3Val` to the target.
    virtual void onVectorTween() = 0;

private:
    bool m_bSetToV3StartOnBegin = false;
    Vec3 m_v3Val = c_zero;
};

}
