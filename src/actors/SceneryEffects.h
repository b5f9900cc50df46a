#pragma once

#include "core/BaseScript.h"

// Small effects that a level places on its scenery.
namespace tv {

class ParticleEmitter;

class DestroyOnPlayerCollision : public Component {
private:
    void onTriggerEnter(Collider& other) override;
};

/// Grows its object and snaps it back, over and over.
class EnlargeScript : public BaseScript {
public:
    static void describe(Description<EnlargeScript>& d);

private:
    void onFrame() override;

    float targetSize = 5;
    float enlargeTime = 1;
    float passedTime = 0;
};

/// Flies in a straight line to where its target stands at the first frame, and crashes there.
class MeteorMovement : public Component {
public:
    static void describe(Description<MeteorMovement>& d);

private:
    void onFirstFrame() override;
    Routine fall();

    Handle<Object> m_transTarget;
    float m_fDuration = 5;
    Handle<ParticleEmitter> m_particleSystem;
    Handle<Object> m_goCrashParticles;
    Vec3 m_v3InitialPos = c_zero;
    Vec3 m_v3TargetPos = c_zero;
    float m_fPassedTime = 0;
};

}
