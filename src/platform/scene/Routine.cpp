/*
 * Runs coroutines on behalf of components. A routine takes its first step when started; each step
 * records what it waits for, and resumeDue takes the next once that phase and time have come.
 * Stopping only sets a flag, so a routine can stop itself in mid-step; sweep later drops those
 * that have ended or lost their owner.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Component.h"
#include "platform/scene/Timing.h"

namespace tv {

/// Frame times are floats, so without this a wait of a whole number of frames would sometimes take one more.
constexpr double c_timeTolerance = 1e-5;

struct RunningRoutine {
    Routine routine;
    Handle<Component> owner;
    Wait::Until until = Wait::Until::Time;
    double dueTime = 0;
    long suspendedInFrame = 0;
    bool ended = false;

    bool isLive() const { return !ended && owner; }
};

void RoutineSlot::stop()
{
    if (const auto routine = m_routine.lock())
        routine->ended = true;
}

void Scheduler::start(Component& owner, Routine routine, RoutineSlot* slot)
{
    const std::shared_ptr<RunningRoutine> running(new RunningRoutine {std::move(routine), owner});
    if (slot) {
        slot->stop();
        slot->m_routine = running;
    }
    // Listed before its first step, so that stopAllOf reaches it even from inside that step.
    m_routines.push_back(running);
    if (running->isLive())
        step(*running);
}

void Scheduler::stopAllOf(Component& owner)
{
    for (const auto& routine : m_routines)
        routine->ended |= routine->owner.get() == &owner;
}

void Scheduler::step(RunningRoutine& running)
{
    const Routine::Frame frame = running.routine.m_frame;
    if (!running.owner->guarded([&] { frame.resume(); }) || frame.done()) {
        running.ended = true;
        return;
    }
    running.until = frame.promise().wait.until;
    // A wait of 0.5 begun at time 10 is due at 10.49999, so a frame at 10.499998 resumes it.
    running.dueTime = timing().time + frame.promise().wait.duration - c_timeTolerance;
    running.suspendedInFrame = timing().frame;
}

void Scheduler::resumeDue(Wait::Until phase)
{
    const Timing& now = timing();
    // NOLINTNEXTLINE(modernize-loop-convert): a step may start more routines
    for (size_t i = 0, count = m_routines.size(); i < count; ++i) {
        // The reference survives growth of the list, which holds pointers to the routines.
        RunningRoutine& routine = *m_routines[i];
        if (routine.until != phase || !routine.isLive())
            continue;
        // A timed wait, even of 0, lasts until a later frame; a frame-end wait can finish in the
        // frame in which it began.
        if (phase == Wait::Until::FrameEnd || (routine.suspendedInFrame < now.frame && routine.dueTime <= now.time))
            step(routine);
    }
}

void Scheduler::sweep()
{
    std::erase_if(m_routines, [](const auto& routine) { return !routine->isLive(); });
}

}
