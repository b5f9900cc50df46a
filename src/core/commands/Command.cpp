/*
 * Runs commands behind one gate: execute checks that the component is enabled, counts nested runs
 * and calls onExecute. CommandOnce adds disabling after the run, and the variants with m_bAtStart
 * can call execute from their first frame.
 */
#include "core/commands/Command.h"

#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(Command, BaseScript);
TV_COMPONENT(CommandAtStart, Command);
TV_COMPONENT(CommandOnce, Command);
TV_COMPONENT(CommandOnceAtStart, CommandOnce);

void Command::describe(Description<Command>& d) { d.operation("execute", &Command::execute); }

void Command::execute()
{
    // A command may come round to itself and end there, as when it removes a tile whose command leads back to it.
    constexpr int c_maxNestedRuns = 4;
    if (!isEnabled())
        return;
    // Four runs may be open at once; a fifth nested call throws before it is counted.
    if (m_nestedRuns == c_maxNestedRuns)
        throw std::logic_error("the commands run in a circle through " + object().path());

    struct Run {
        int& count;
        // Lowered in a destructor, so the count is right again even when onExecute throws.
        ~Run() { --count; }
    };
    const Run run {++m_nestedRuns};
    onExecute();
}

void CommandAtStart::describe(Description<CommandAtStart>& d) { d.field("m_bAtStart", &CommandAtStart::m_bAtStart); }

void CommandAtStart::onFirstFrame()
{
    if (m_bAtStart)
        execute();
}

void CommandOnce::describe(Description<CommandOnce>& d) { d.field("m_bOnce", &CommandOnce::m_bOnce); }

void CommandOnce::onExecute()
{
    onExecuteOnce();
    // Comes after the run, so a chain that leads back here during the run still executes.
    if (m_bOnce)
        setEnabled(false);
}

void CommandOnceAtStart::describe(Description<CommandOnceAtStart>& d)
{
    d.field("m_bAtStart", &CommandOnceAtStart::m_bAtStart);
}

void CommandOnceAtStart::onFirstFrame()
{
    if (m_bAtStart)
        execute();
}

}
