#pragma once

#include "core/commands/Command.h"

namespace tv {

/// Runs a command after a wait. A repeating delay restarts its wait each time it is executed.
class CommandDelay : public CommandAtStart {
public:
    static void describe(Description<CommandDelay>& d);

protected:
    void onExecute() override;

    float m_fDelay = 2;
    bool m_bTriggered = false;

private:
    Routine waitThenRun();

    Handle<Command> m_command;
    bool m_bOnce = true;
    RoutineSlot m_wait;
};

/// A delay that draws its length anew for each wait.
class CommandRandomDelay : public CommandDelay {
public:
    static void describe(Description<CommandRandomDelay>& d);

    CommandRandomDelay() { m_fDelay = 0; }
    void setRandomDelay();

private:
    void onExecute() override;

    float m_fDelayMin = 0;
    float m_fDelayMax = 2;
};

/// Runs its members in order, all within one call.
class CommandGroup : public CommandOnceAtStart {
public:
    static void describe(Description<CommandGroup>& d);

private:
    void onExecuteOnce() override;

    std::vector<Handle<Command>> m_commands;
};

/// Executes a command each time it becomes active and enabled.
class OnEnableTrigger : public Component {
public:
    static void describe(Description<OnEnableTrigger>& d);

private:
    void onEnable() override { executeIfSet(m_cmd); }

    Handle<Command> m_cmd;
};

}
