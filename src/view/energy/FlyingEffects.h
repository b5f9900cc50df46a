#pragma once

#include "core/BaseScript.h"
#include "platform/math/Curve.h"
#include "platform/render/Material.h"
#include "view/energy/Bezier.h"

namespace tv {

/// Something that flies along an arc between the board and the HUD, rests for a moment and removes itself.
class FlyingEffect : public BaseScript {
public:
    static void describe(Description<FlyingEffect>& d);

protected:
    /// An arc's handle: a turn away from the straight way to the target, and a length.
    struct Swerve {
        int degrees = 0;
        float length = 1;
    };

    void launch(float duration, Swerve atStart, Swerve atEnd);
    /// Asked in every frame, since the HUD moves over the board.
    virtual Vec3 target() const = 0;
    virtual void onArrived() { }

    Vec3 m_v3TargetPos = c_zero;

private:
    Routine fly(float duration, Swerve atStart, Swerve atEnd);

    Curve m_animCurve;
    Vec3 m_v3StartPos = c_zero;
    float m_fPassedTime = 0;
    Bezier m_bezier;
};

/// A point of energy on its way to the bars. It counts on arrival.
class ActionToBattery : public FlyingEffect {
public:
    static void describe(Description<ActionToBattery>& d);

    static constexpr float fDuration() { return m_fDuration; }
    /// The index within one gain fans the arcs out.
    void startCurve(int _APindex);

private:
    static constexpr float m_fDuration = 0.35f;

    Vec3 target() const override;
    void onArrived() override;

    int m_iAPindex = 0;
};

/// A point of energy on its way to where it is used. It is spent at the launch.
class BatteryToAction : public FlyingEffect {
public:
    static void describe(Description<BatteryToAction>& d);

    static constexpr float fDuration() { return m_fDuration; }
    void StartCurve(Vec3 _pos, int _APIndex, bool _bGreenMat);

private:
    static constexpr float m_fDuration = 0.25f;

    Vec3 target() const override { return m_v3TargetPos; }

    /// For the trail of a battery that goes to the reward.
    Material m_matGain;
    int m_iAPindex = 0;
};

/// A dug tile's charge on its way to the companion meter.
class ActionToIntuition : public FlyingEffect {
public:
    static void describe(Description<ActionToIntuition>& d);

    void startCurve();

private:
    Vec3 target() const override;

    float m_fDuration = 0.35f;
};

}
