/*
 * Assembles the map's robot by hanging its parts under target objects and showing them. RobotBase
 * holds the parts; a CommandMoveRobotPart looks one up by kind, brings its listed children and,
 * for the left forearm, an extra finger, then sets the part on its target. Commands work on the
 * same part objects, so a later one can rehang what an earlier one placed.
 */
#include "meta/map/Robot.h"

#include "platform/render/AidPainter.h"
#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(RobotBase, Component);
TV_COMPONENT(CommandMoveRobotPart, CommandOnceAtStart);

using Robot = RobotBase::Robot;

/// In the order of `RobotPart`.
constexpr std::array c_robotParts {&Robot::m_transThumbLeft, &Robot::m_transForearmLeft, &Robot::m_transLight,
    &Robot::m_transPointingFingerLeft, &Robot::m_transMiddleFingerLeft, &Robot::m_transUpperArmLeft,
    &Robot::m_transShoulderLeft, &Robot::m_transTorso, &Robot::m_transThighRight, &Robot::m_transShinRight,
    &Robot::m_transFootRight};
constexpr float c_markerRadius = 0.5f;

void RobotBase::Robot::describe(Description<Robot>& d)
{
    d.required("m_transFingerAlreadyOnRight", &Robot::m_transFingerAlreadyOnRight);
    d.required("m_transThumbLeft", &Robot::m_transThumbLeft);
    d.required("m_transForearmLeft", &Robot::m_transForearmLeft);
    d.required("m_transLight", &Robot::m_transLight);
    d.required("m_transPointingFingerLeft", &Robot::m_transPointingFingerLeft);
    d.required("m_transMiddleFingerLeft", &Robot::m_transMiddleFingerLeft);
    d.required("m_transUpperArmLeft", &Robot::m_transUpperArmLeft);
    d.required("m_transShoulderLeft", &Robot::m_transShoulderLeft);
    d.required("m_transTorso", &Robot::m_transTorso);
    d.required("m_transThighRight", &Robot::m_transThighRight);
    d.required("m_transShinRight", &Robot::m_transShinRight);
    d.required("m_transFootRight", &Robot::m_transFootRight);
}

void RobotBase::describe(Description<RobotBase>& d)
{
    d.required("m_arRobots", &RobotBase::m_arRobots);
    d.field("m_arGameObjectsToTurnOffWhenLevelSelect", &RobotBase::m_arGameObjectsToTurnOffWhenLevelSelect);
    d.operation("turnOffLight", &RobotBase::turnOffLight);
}

void RobotBase::onCreate() { m_instance = this; }

// Works on the first robot only and needs one, since at(0) throws on an empty list.
void RobotBase::turnOffLight()
{
    m_arRobots.at(0).m_transLight->setActive(false);
    for (const Handle<Object>& shining : m_arGameObjectsToTurnOffWhenLevelSelect)
        shining->setActive(false);
}

void CommandMoveRobotPart::describe(Description<CommandMoveRobotPart>& d)
{
    d.field("m_eRobotPart", &CommandMoveRobotPart::m_eRobotPart);
    d.field("m_transTargetTransform", &CommandMoveRobotPart::m_transTargetTransform);
    d.field("m_arChildren", &CommandMoveRobotPart::m_arChildren);
    d.state("m_transRobotPart", &CommandMoveRobotPart::m_transRobotPart);
    d.state("m_iRobotsIndex", &CommandMoveRobotPart::m_iRobotsIndex);
    d.field("m_color", &CommandMoveRobotPart::m_color);
    d.operation("addChildren", &CommandMoveRobotPart::addChildren);
}

void CommandMoveRobotPart::onCreate()
{
    CommandOnceAtStart::onCreate();
    defaultToOwnObject(m_transTargetTransform);
}

const Robot& CommandMoveRobotPart::robot() const { return RobotBase::Instance()->m_arRobots.at(m_iRobotsIndex); }

// The enum value is the index into c_robotParts, so a new part has to take the same place in both.
// A value past the table gives null.
Handle<Object> CommandMoveRobotPart::transGetRobotPart(RobotPart _robotPart) const
{
    const auto index = static_cast<size_t>(_robotPart);
    return index < c_robotParts.size() ? robot().*c_robotParts[index] : nullptr;
}

void CommandMoveRobotPart::onExecuteOnce()
{
    // Looked up before addChildren, which compares the children with m_transRobotPart.
    m_transRobotPart = transGetRobotPart(m_eRobotPart);
    Object& part = *m_transRobotPart;
    addChildren();
    // This follows the calls in addChildren, so the finger ends up under the forearm itself even
    // if a child held it in between.
    addAdditionalFinger(m_eRobotPart, part);

    part.setParent(m_transTargetTransform, false);
    makeVisible(part);
    // With its local pose reset, the part takes exactly the target's place, rotation and scale.
    // The children get no such reset.
    part.setLocalPosition(c_zero);
    part.setLocalRotation(c_unrotated);
    part.setLocalScale(c_one);
}

void CommandMoveRobotPart::addChildren()
{
    for (const RobotPart kind : m_arChildren) {
        Object& child = *transGetRobotPart(kind);
        // A child that already hangs below the main part travels with it and keeps its place
        // there. Others go straight under the target.
        if (!child.isBelow(*m_transRobotPart))
            child.setParent(m_transTargetTransform, false);
        makeVisible(child);
        addAdditionalFinger(kind, child);
    }
}

void CommandMoveRobotPart::addAdditionalFinger(RobotPart /*_eRobotPart*/, Object& _transParent)
{
    // The test is on the command's own part, not on the argument: ForearmLeft with the child
    // ThumbLeft comes here twice, once for each, and both calls move the same finger.
    if (m_eRobotPart != RobotPart::ForearmLeft)
        return;
    Object& finger = *robot().m_transFingerAlreadyOnRight;
    finger.setParent(_transParent, false);
    makeVisible(finger);
}

// A mesh takes precedence: a light on the same object stays as it was. A part with neither is left
// alone.
void CommandMoveRobotPart::makeVisible(Object& _trans)
{
    if (const Handle<MeshRenderer> mesh = _trans.get<MeshRenderer>())
        mesh->setEnabled(true);
    else if (const Handle<Light> light = _trans.get<Light>())
        light->setEnabled(true);
}

void CommandMoveRobotPart::onDrawAids(AidPainter& painter) const
{
    painter.sphere(position(), c_markerRadius, m_color);
}

}
