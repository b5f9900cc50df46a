/*
 * Runs three independent scenery behaviours: removal when the player enters a trigger, a repeating
 * growth, and a single fall that ends in a crash. The growth advances from the frame callback,
 * while the fall is a routine started on the first frame, after both of its end points have been
 * stored.
 */
#include "actors/SceneryEffects.h"

#include "core/LayerMasks.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(DestroyOnPlayerCollision, Component);
TV_COMPONENT(EnlargeScript, BaseScript);
TV_COMPONENT(MeteorMovement, Component);

void DestroyOnPlayerCollision::onTriggerEnter(Collider& other)
{
    if (other.object().tag() == Tags::c_player)
        object().destroy();
}

void EnlargeScript::describe(Description<EnlargeScript>& d)
{
    d.field("targetSize", &EnlargeScript::targetSize);
    d.field("enlargeTime", &EnlargeScript::enlargeTime);
    d.field("passedTime", &EnlargeScript::passedTime);
}

void EnlargeScript::onFrame()
{
    // With the default target of 5 and time of 1, a passed time of 0.25 gives a scale of 2.
    trans().setLocalScale(blend(c_one, c_one * targetSize, unblend(0, enlargeTime, passedTime)));
    passedTime += frameTime();
    if (passedTime >= enlargeTime)
        passedTime = 0;
}

void MeteorMovement::describe(Description<MeteorMovement>& d)
{
    d.required("m_transTarget", &MeteorMovement::m_transTarget);
    d.field("m_fDuration", &MeteorMovement::m_fDuration);
    d.required("m_particleSystem", &MeteorMovement::m_particleSystem);
    d.required("m_goCrashParticles", &MeteorMovement::m_goCrashParticles);
    d.state("m_v3InitialPos", &MeteorMovement::m_v3InitialPos);
    d.state("m_v3TargetPos", &MeteorMovement::m_v3TargetPos);
    d.state("m_fPassedTime", &MeteorMovement::m_fPassedTime);
}

void MeteorMovement::onFirstFrame()
{
    m_v3InitialPos = position();
    // Read once, so a target that moves later does not bend the path.
    m_v3TargetPos = m_transTarget->position();
    start(fall());
}

Routine MeteorMovement::fall()
{
    // A duration of zero skips the flight and goes straight to the crash.
    while (m_fPassedTime < m_fDuration) {
        m_fPassedTime += frameTime();
        object().setPosition(blend(m_v3InitialPos, m_v3TargetPos, m_fPassedTime / m_fDuration));
        co_await nextFrame();
    }
    m_particleSystem->stop();
    m_goCrashParticles->setActive(true);
}

}
