/*
 * Controls when other commands run: after a fixed or random wait, or one after another as a group.
 * CommandRandomDelay just sets m_fDelay and leaves the waiting to CommandDelay.
 */
#include "core/commands/FlowCommands.h"

#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(CommandDelay, CommandAtStart);
TV_COMPONENT(CommandRandomDelay, CommandDelay);
TV_COMPONENT(CommandGroup, CommandOnceAtStart);
TV_COMPONENT(OnEnableTrigger, Component);

void CommandDelay::describe(Description<CommandDelay>& d)
{
    d.field("m_bOnce", &CommandDelay::m_bOnce);
    d.required("m_command", &CommandDelay::m_command);
    d.field("m_fDelay", &CommandDelay::m_fDelay);
    d.state("m_bTriggered", &CommandDelay::m_bTriggered);
}

void CommandDelay::onExecute()
{
    // A one-time delay sets m_bTriggered on its first run, so later calls cannot restart its wait;
    // a repeating one leaves it false and gets through.
    if (m_bTriggered)
        return;
    start(m_wait, waitThenRun());
    m_bTriggered = m_bOnce;
}

Routine CommandDelay::waitThenRun()
{
    co_await seconds(m_fDelay);
    executeIfSet(m_command);
    if (m_bOnce)
        setEnabled(false);
}

void CommandRandomDelay::describe(Description<CommandRandomDelay>& d)
{
    d.field("m_fDelayMin", &CommandRandomDelay::m_fDelayMin);
    d.field("m_fDelayMax", &CommandRandomDelay::m_fDelayMax);
    d.operation("setRandomDelay", &CommandRandomDelay::setRandomDelay);
}

void CommandRandomDelay::setRandomDelay() { m_fDelay = dice().range(m_fDelayMin, m_fDelayMax); }

void CommandRandomDelay::onExecute()
{
    // No new draw for a delay that has already been triggered, as the base will ignore the call.
    if (!m_bTriggered)
        setRandomDelay();
    CommandDelay::onExecute();
}

void CommandGroup::describe(Description<CommandGroup>& d) { d.field("m_commands", &CommandGroup::m_commands); }

// A CommandDelay among the members returns as soon as its wait has started, so the next member
// does not wait for it.
void CommandGroup::onExecuteOnce()
{
    // A member may be gone with its object, as a command on a tile is once the tile has been dug.
    for (const Handle<Command>& member : m_commands)
        executeIfSet(member);
}

void OnEnableTrigger::describe(Description<OnEnableTrigger>& d) { d.required("m_cmd", &OnEnableTrigger::m_cmd); }

}
