/*
 * Moves an object along a Bezier for a given time, lets it rest and destroys it. A derived class
 * calls launch, which takes the current position as the start and runs fly as a routine; fly asks
 * target() in each frame and calls onArrived once at the end. A gain is booked with
 * ActionPointsManager in onArrived, a cost before the launch. The passed time is not reset, so an
 * object flies once.
 */
#include "view/energy/FlyingEffects.h"

#include "actors/companion/CompanionScript.h"
#include "board/state/ActionPointsManager.h"
#include "core/Helpers.h"
#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"
#include "view/energy/ActionPointsDisplay.h"

namespace tv {

namespace {
    /// Lets the trail and the sparks die down.
    constexpr float c_restTime = 2;
}

TV_COMPONENT(FlyingEffect, BaseScript);
TV_COMPONENT(ActionToBattery, FlyingEffect);
TV_COMPONENT(BatteryToAction, FlyingEffect);
TV_COMPONENT(ActionToIntuition, FlyingEffect);

void Bezier::describe(Description<Bezier>& d)
{
    d.state("p0", &Bezier::p0);
    d.state("p1", &Bezier::p1);
    d.state("p2", &Bezier::p2);
    d.state("p3", &Bezier::p3);
}

void FlyingEffect::describe(Description<FlyingEffect>& d)
{
    d.field("m_animCurve", &FlyingEffect::m_animCurve);
    d.state("m_v3StartPos", &FlyingEffect::m_v3StartPos);
    d.state("m_v3TargetPos", &FlyingEffect::m_v3TargetPos);
    d.state("m_fPassedTime", &FlyingEffect::m_fPassedTime);
    d.state("m_bezier", &FlyingEffect::m_bezier);
}

void FlyingEffect::launch(float duration, Swerve atStart, Swerve atEnd)
{
    m_v3StartPos = trans().position();
    start(fly(duration, atStart, atEnd));
}

Routine FlyingEffect::fly(float duration, Swerve atStart, Swerve atEnd)
{
    // Turns the flat direction from start to target about the vertical axis and scales it. Bezier
    // takes p2 as an offset from the end, so 180 degrees there points back toward the start.
    const auto handle = [this](Swerve swerve) {
        const Vec3 heading = normalized(flat(m_v3TargetPos - m_v3StartPos));
        return VectorRotation::RotateY(heading, static_cast<float>(swerve.degrees)) * swerve.length;
    };
    while (m_fPassedTime <= duration) {
        // Time is added before the object is placed, so the last pass runs past the duration;
        // clamp01 keeps the object from overshooting the target.
        m_fPassedTime += frameTime();
        m_v3TargetPos = target();
        m_bezier = {m_v3StartPos, handle(atStart), handle(atEnd), m_v3TargetPos};
        trans().setPosition(m_bezier.GetPointAtTime(clamp01(m_animCurve.evaluate(m_fPassedTime / duration))));
        co_await nextFrame();
    }
    onArrived();
    co_await seconds(c_restTime);
    object().destroy();
}

void ActionToBattery::describe(Description<ActionToBattery>& d) { d.state("m_iAPindex", &ActionToBattery::m_iAPindex); }

void ActionToBattery::startCurve(int _APindex)
{
    m_iAPindex = _APindex;
    // Index 0 gets 270 and 270 degrees with a reach of 1.5, index 1 gets 310 and 230 with 1, index
    // 2 gets 350 and 190 with 0.5.
    const float reach = 1.5f - 0.5f * static_cast<float>(_APindex);
    launch(m_fDuration, {270 + 40 * _APindex, reach}, {270 - 40 * _APindex, reach});
}

Vec3 ActionToBattery::target() const
{
    return ActionPointsDisplay::Instance()->GetBatteryWorldPos(ActionPointsDisplay::c_flightHeight);
}

void ActionToBattery::onArrived() { ActionPointsManager::Instance()->IncreaseAP(1); }

void BatteryToAction::describe(Description<BatteryToAction>& d)
{
    d.field("m_matGain", &BatteryToAction::m_matGain);
    d.state("m_iAPindex", &BatteryToAction::m_iAPindex);
}

void BatteryToAction::StartCurve(Vec3 _pos, int _APIndex, bool _bGreenMat)
{
    if (_bGreenMat)
        trans().child(0).get<TrailRenderer>()->material = m_matGain;
    // Must be set before the launch, since target() returns it unchanged.
    m_v3TargetPos = {_pos.x, ActionPointsDisplay::c_flightHeight, _pos.z};
    m_iAPindex = _APIndex;
    ActionPointsManager::Instance()->DecreaseAP(1);

    const float reach = 1.5f + 0.3f * static_cast<float>(_APIndex);
    launch(m_fDuration, {-45 - 30 * _APIndex, reach}, {225 + 30 * _APIndex, reach});
}

void ActionToIntuition::describe(Description<ActionToIntuition>& d)
{
    d.field("m_fDuration", &ActionToIntuition::m_fDuration);
}

void ActionToIntuition::startCurve() { launch(m_fDuration, {.degrees = 310}, {.degrees = 230}); }

Vec3 ActionToIntuition::target() const
{
    const auto meter = CompanionScript::Instance();
    // If the meter goes away during the flight, the effect flies on to the last target that fly
    // stored.
    return meter ? meter->position() : m_v3TargetPos;
}

}
