/*
 * Makes one run reachable through free functions and drives its frames. The constructor publishes
 * the run in `s_current` and the destructor withdraws it, and most accessors dereference that
 * pointer unchecked, so they work only in between. A frame moves the time on and then takes input,
 * physics, hooks and drawing in a fixed order.
 */
#include "platform/system/Runtime.h"

#include "platform/system/RunLocal.h"

namespace tv {

static Runtime* s_current = nullptr;
static int s_runNumber = 0;

const Outside& outside() { return s_current->m_outside; }
World& world() { return s_current->m_world; }
Timing& timing() { return s_current->m_timing; }
Input& input() { return s_current->m_input; }
Physics& physics() { return s_current->m_physics; }
UiSystem& ui() { return s_current->m_ui; }
Random& dice() { return s_current->m_dice; }
Random& showDice() { return s_current->m_showDice; }
Assets& assets() { return outside().assets; }
Preferences& preferences() { return outside().preferences; }
AudioOutput& audioOutput() { return outside().audio; }
Device& device() { return outside().device; }
const Screen& screen() { return outside().screen; }
UtcTime utcNow() { return outside().clock.now(); }
void requestQuit() { s_current->m_quitRequested = true; }
int runNumber() { return s_runNumber; }

// The members are built before `s_current` is set, so their constructors cannot use the accessors.
// Inverting the seed gives the second generator a sequence of its own that still follows from the
// one seed.
Runtime::Runtime(const Outside& outside)
    : m_outside(outside)
    , m_dice(outside.seed)
    , m_showDice(~outside.seed)
    , m_physics(outside.assets)
{
    if (s_current)
        throw std::logic_error("only one run at a time");
    s_current = this;
    // A `RunLocal` value sees the new number at its next use and resets itself.
    ++s_runNumber;
}

Runtime::~Runtime()
{
    // This comes first because the accessors need `s_current` while the world is taken down.
    m_world.clear();
    s_current = nullptr;
}

void Runtime::start(const std::string& sceneName)
{
    m_world.enterScene(sceneName.empty() ? assets().sceneList().front() : sceneName);
}

void Runtime::advanceTime(int ticks)
{
    const double elapsed = static_cast<double>(ticks) / c_ticksPerSecond;
    ++m_timing.frame;
    m_timing.realFrameTime = static_cast<float>(elapsed);
    m_timing.frameTime = m_timing.realFrameTime * m_timing.timeScale;
    m_timing.realTime += elapsed;
    m_timing.time += elapsed * m_timing.timeScale;
    // Two steps per tick, with fractions carried over: at a time scale of 0.25 a tick adds 0.5, so
    // every second frame runs a step.
    m_physicsStepsDue += static_cast<float>(2 * ticks) * m_timing.timeScale;
}

void Runtime::runPhysicsSteps()
{
    for (; m_physicsStepsDue >= 1; --m_physicsStepsDue) {
        m_world.runPhysicsStepHooks();
        m_physics.step();
    }
}

void Runtime::frame(int ticks, const std::function<void()>& draw)
{
    advanceTime(ticks);
    m_input.beginFrame(m_timing.realFrameTime);
    m_ui.handleInput();
    m_world.runFirstFrames();
    runPhysicsSteps();
    m_world.runFrameHooks();
    m_world.m_scheduler.resumeDue(Wait::Until::Time);
    m_world.runAnimateHooks();
    m_world.runLateFrameHooks();
    m_world.updateVisibility();
    if (draw)
        draw();
    m_world.m_scheduler.resumeDue(Wait::Until::FrameEnd);
    m_world.finishFrame();
    m_outside.audio.update();
}

void Runtime::suspend()
{
    if (std::exchange(m_suspended, true))
        return;
    m_input.cancelTouches();
    m_ui.cancelPress();
    m_world.announceSuspend();
    m_outside.audio.setSuspended(true);
}

void Runtime::resume()
{
    if (!std::exchange(m_suspended, false))
        return;
    // The reverse order of `suspend()`, so components hear of both changes while the audio is
    // running.
    m_outside.audio.setSuspended(false);
    m_world.announceResume();
}

void Runtime::quit()
{
    if (!std::exchange(m_hasQuit, true))
        m_world.announceQuit();
}

}
