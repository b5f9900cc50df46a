#pragma once

namespace tv {

/// A frame always lasts a whole number of ticks.
inline constexpr int c_ticksPerSecond = 60;
/// Half a tick, so that every frame holds whole physics steps, at half speed too, and nothing judders.
inline constexpr float c_physicsStep = 0.5f / c_ticksPerSecond;

/// The run's clocks, in seconds. Game time follows the time scale; real time does not.
struct Timing {
    float frameTime = 0;
    float realFrameTime = 0;
    double time = 0;
    double realTime = 0;
    long frame = 0;

    /// Every scene starts at 1.
    float timeScale = 1;
    int targetFrameRate = c_ticksPerSecond;
};

Timing& timing();
/// Game time that the present frame stands for.
inline float frameTime() { return timing().frameTime; }

}
