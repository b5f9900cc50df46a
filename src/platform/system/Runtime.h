#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Timing.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"
#include "platform/ui/UiSystem.h"

namespace tv {

/// All that a run takes from outside. Each of these must outlive the run.
struct Outside {
    Assets& assets;
    Preferences& preferences;
    Clock& clock;
    AudioOutput& audio;
    Device& device;
    Screen screen;
    uint64_t seed = 0;
};

/// One run of the game, from its first scene to its quit. There is one at a time, and it is what `world()`,
/// `input()`, `physics()` and their like return. It knows no window: drawing is handed in.
class Runtime {
public:
    explicit Runtime(const Outside& outside);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Loads the first scene, by default the first of the list. Throws a `DataError` when it cannot.
    void start(const std::string& sceneName = {});
    /// Runs one frame that stands for that many ticks.
    void frame(int ticks = 1, const std::function<void()>& draw = {});

    void suspend();
    void resume();
    bool isSuspended() const { return m_suspended; }
    /// Tells the components that the app ends; once.
    void quit();
    bool quitRequested() const { return m_quitRequested; }

private:
    friend World& world();
    friend Timing& timing();
    friend Input& input();
    friend Physics& physics();
    friend UiSystem& ui();
    friend Random& dice();
    friend Random& showDice();
    friend const Outside& outside();
    friend void requestQuit();

    void advanceTime(int ticks);
    void runPhysicsSteps();

    Outside m_outside;
    Random m_dice;
    Random m_showDice;
    Timing m_timing;
    Input m_input;
    Physics m_physics;
    UiSystem m_ui;
    World m_world;
    float m_physicsStepsDue = 0;
    bool m_suspended = false;
    bool m_quitRequested = false;
    bool m_hasQuit = false;
};

}
