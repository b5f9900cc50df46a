#pragma once

#include "platform/scene/Component.h"

// Two ways for a level to start a chain of commands.
namespace tv {

class Command;

/// Executes a command when something enters the trigger on its object.
class VolumeTrigger : public Component {
public:
    static void describe(Description<VolumeTrigger>& d);

private:
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onDrawAids(AidPainter& painter) const override;

    bool m_bOnce = false;
    Handle<Command> m_command;
    Handle<Collider> m_collider;
};

/// Puts a chain between reaching the exit and winning. The chain must end in `CommandWin`.
class BeforeExitCommander : public Component, public SceneSingleton<BeforeExitCommander> {
public:
    static void describe(Description<BeforeExitCommander>& d);

    void executeCmdBeforeExit();

private:
    void onCreate() override { m_instance = this; }

    Handle<Command> m_cmdBeforeExit;
};

}
