#pragma once

#include "core/BaseScript.h"

namespace tv {

/// One action of a level's script. Commands are wired into chains through their fields in the data.
class Command : public BaseScript {
public:
    static void describe(Description<Command>& d);

    /// Does nothing while the component is disabled. Whether its object is active does not matter.
    /// Throws when commands keep running one another in a circle, with no delay among them.
    void execute();

protected:
    virtual void onExecute() = 0;

private:
    int m_nestedRuns = 0;
};

/// For a command field that the data may leave empty.
inline void executeIfSet(Handle<Command> _command)
{
    if (_command)
        _command->execute();
}

/// A command that can also run by itself at its first frame.
class CommandAtStart : public Command {
public:
    static void describe(Description<CommandAtStart>& d);

protected:
    void onFirstFrame() override;

    bool m_bAtStart = false;
};

/// A command that disables itself after its run; enabling it arms it again.
class CommandOnce : public Command {
public:
    static void describe(Description<CommandOnce>& d);

protected:
    void onExecute() final;
    virtual void onExecuteOnce() = 0;

    bool m_bOnce = true;
};

class CommandOnceAtStart : public CommandOnce {
public:
    static void describe(Description<CommandOnceAtStart>& d);

protected:
    void onFirstFrame() override;

    bool m_bAtStart = false;
};

}
