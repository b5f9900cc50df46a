#pragma once

#include "platform/scene/Component.h"

namespace tv {

class Command;
class ParticleEmitter;

/// Melts one cell's fog by moving each of its particles into the vanishing part of its life.
class FogDisappear : public Component {
public:
    static void describe(Description<FogDisappear>& d);

    void startDisappear();
    void particlesDisappear();

private:
    /// Takes the fog's object away in the end; the board does not.
    Handle<Command> m_cmdDisappear;
    std::vector<Handle<ParticleEmitter>> m_particleSystem;
    float m_fDisappearDuration = 1.5f;
    /// The shares of a particle's life at which it has appeared, and at which it starts to vanish.
    float m_fAppearPercentage = 0.25f;
    float m_fDisappearPercentage = 0.75f;
};

}
