#pragma once

#include "platform/scene/Handle.h"

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

namespace tv {

class Component;

/// What a routine can `co_await`.
struct Wait {
    enum class Until { Time, FrameEnd };

    Until until = Until::Time;
    double duration = 0;
};

/// Game time; always at least until the next frame.
inline Wait seconds(float duration) { return {Wait::Until::Time, duration}; }
/// Resumes at time scale 0 too.
inline Wait nextFrame() { return {}; }
/// After drawing. Awaited from there, it is the next frame's end.
inline Wait frameEnd() { return {Wait::Until::FrameEnd}; }

/// A coroutine that `Component::start` runs. Take parameters by value: it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) noexcept
        {
            wait = next;
            return {};
        }
        void return_void() { }
        void unhandled_exception() { throw; }

        Wait wait;
    };

    Routine(Routine&& other) noexcept
        : m_frame(std::exchange(other.m_frame, nullptr))
    {
    }
    Routine& operator=(Routine&&) = delete;
    ~Routine()
    {
        if (m_frame)
            m_frame.destroy();
    }

private:
    friend class Scheduler;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame)
        : m_frame(frame)
    {
    }

    Frame m_frame;
};

struct RunningRoutine;

/// Remembers one started routine so that it can be stopped or replaced.
class RoutineSlot {
public:
    void stop();

private:
    friend class Scheduler;

    std::weak_ptr<RunningRoutine> m_routine;
};

/// Steps a run's routines in the order in which they were started.
class Scheduler {
public:
    void start(Component& owner, Routine routine, RoutineSlot* slot);
    void stopAllOf(Component& owner);
    void resumeDue(Wait::Until phase);
    /// Frees what has ended. Only called between steps, when every routine is suspended.
    void sweep();

private:
    static void step(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> m_routines;
};

}
