#pragma once

#include "core/commands/Command.h"

namespace tv {

/// The robot on the world map. Nothing about it is stored: at each visit, commands put it together as far as it has
/// come.
class RobotBase : public Component, public SceneSingleton<RobotBase> {
public:
    struct Robot {
        static void describe(Description<Robot>& d);

        Handle<Object> m_transFingerAlreadyOnRight;
        Handle<Object> m_transThumbLeft;
        Handle<Object> m_transForearmLeft;
        Handle<Object> m_transLight;
        Handle<Object> m_transPointingFingerLeft;
        Handle<Object> m_transMiddleFingerLeft;
        Handle<Object> m_transUpperArmLeft;
        Handle<Object> m_transShoulderLeft;
        Handle<Object> m_transTorso;
        Handle<Object> m_transThighRight;
        Handle<Object> m_transShinRight;
        Handle<Object> m_transFootRight;
    };

    static void describe(Description<RobotBase>& d);

    /// Switches off whatever would shine through a level's launch.
    void turnOffLight();

    std::vector<Robot> m_arRobots;

private:
    void onCreate() override;

    std::vector<Handle<Object>> m_arGameObjectsToTurnOffWhenLevelSelect;
};

/// Shows one part of the robot and hangs it under a target.
class CommandMoveRobotPart : public CommandOnceAtStart {
public:
    enum class RobotPart {
        ThumbLeft,
        ForearmLeft,
        Light,
        PointingFingerLeft,
        MiddleFingerLeft,
        UpperArmLeft,
        ShoulderLeft,
        Torso,
        ThighRight,
        ShinRight,
        FootRight,
    };

    static void describe(Description<CommandMoveRobotPart>& d);

    Handle<Object> transGetRobotPart(RobotPart _robotPart) const;
    static void makeVisible(Object& _trans);
    /// A forearm brings one finger with it; any other command does nothing here.
    void addAdditionalFinger(RobotPart _eRobotPart, Object& _transParent);
    void addChildren();

    /// Of the designer's marker.
    Color m_color = c_black;

protected:
    void onCreate() override;
    void onExecuteOnce() override;

private:
    void onDrawAids(AidPainter& painter) const override;
    const RobotBase::Robot& robot() const;

    RobotPart m_eRobotPart = RobotPart::ThumbLeft;
    Handle<Object> m_transTargetTransform;
    /// Further parts that come along.
    std::vector<RobotPart> m_arChildren;
    Handle<Object> m_transRobotPart;
    int m_iRobotsIndex = 0;
};

}
