/*
 * Makes a cell's fog vanish by rewriting the lifetimes of its live particles, then runs the
 * command that finishes the job. Particles already vanishing keep their progress, and the others
 * are moved to the vanishing phase, which lasts at most m_fDisappearDuration.
 */
#include "board/grid/FogDisappear.h"

#include "core/commands/Command.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(FogDisappear, Component);

void FogDisappear::describe(Description<FogDisappear>& d)
{
    d.required("m_cmdDisappear", &FogDisappear::m_cmdDisappear);
    d.field("m_particleSystem", &FogDisappear::m_particleSystem);
    d.field("m_fDisappearDuration", &FogDisappear::m_fDisappearDuration);
    d.field("m_fAppearPercentage", &FogDisappear::m_fAppearPercentage);
    d.field("m_fDisappearPercentage", &FogDisappear::m_fDisappearPercentage);
}

void FogDisappear::startDisappear()
{
    particlesDisappear();
    executeIfSet(m_cmdDisappear);
}

void FogDisappear::particlesDisappear()
{
    const float vanishingShare = 1 - m_fDisappearPercentage;
    for (const Handle<ParticleEmitter>& emitter : m_particleSystem) {
        if (!emitter)
            continue;
        emitter->playbackSpeed = 1;
        for (Particle& particle : emitter->particles()) {
            float lived = 1 - particle.remainingLifetime / particle.startLifetime;
            // With the defaults, a particle at 0.1 of its life moves to 0.75 + 0.4 * 0.25 = 0.85.
            // Its new lifetime is 1.5 / 0.25 = 6 s, which leaves it 0.9 s.
            if (lived < m_fAppearPercentage)
                lived = m_fDisappearPercentage + lived / m_fAppearPercentage * vanishingShare;
            particle.startLifetime = m_fDisappearDuration / vanishingShare;
            // Particles between the two shares have appeared in full and get the whole duration.
            particle.remainingLifetime
                = lived > m_fDisappearPercentage ? (1 - lived) * particle.startLifetime : m_fDisappearDuration;
        }
    }
}

}
