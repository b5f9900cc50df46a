/*
 * Starts command chains from two events in a level: something entering a trigger volume, and the
 * avatar's exit. Both work without a command: the volume then does nothing, and the exit wins the
 * game at once.
 */
#include "scripting/Triggers.h"

#include "board/state/GameManager.h"
#include "core/commands/Command.h"
#include "platform/physics/Collider.h"
#include "platform/render/AidPainter.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(VolumeTrigger, Component);
TV_COMPONENT(BeforeExitCommander, Component);

void VolumeTrigger::describe(Description<VolumeTrigger>& d)
{
    d.field("m_bOnce", &VolumeTrigger::m_bOnce);
    d.field("m_command", &VolumeTrigger::m_command);
    d.state("m_collider", &VolumeTrigger::m_collider);
}

void VolumeTrigger::onFirstFrame()
{
    // The object must have a collider. It is switched on here, so one that the data left off works
    // from the first frame.
    m_collider = object().get<Collider>();
    m_collider->setEnabled(true);
}

void VolumeTrigger::onTriggerEnter(Collider& /*other*/)
{
    executeIfSet(m_command);
    // The command has already been started when the trigger switches itself off.
    if (m_bOnce) {
        m_collider->setEnabled(false);
        setEnabled(false);
    }
}

void VolumeTrigger::onDrawAids(AidPainter& painter) const
{
    const Handle<Object> parent = object().parent();
    // Only two levels of scale count: a parent's 2 and an own 3 draw a box of 6, whatever lies
    // above the parent. A root object uses its own scale alone.
    painter.box(position(), (parent ? parent->localScale() : c_one) * object().localScale(), {1, 1, 0, 0.5f});
}

void BeforeExitCommander::describe(Description<BeforeExitCommander>& d)
{
    d.field("m_cmdBeforeExit", &BeforeExitCommander::m_cmdBeforeExit);
    d.operation("executeCmdBeforeExit", &BeforeExitCommander::executeCmdBeforeExit);
}

void BeforeExitCommander::executeCmdBeforeExit()
{
    if (m_cmdBeforeExit)
        m_cmdBeforeExit->execute();
    else
        GameManager::Instance()->win();
}

}
