#pragma once

#include "actors/projectiles/PuckScript.h"

namespace tv {

class Animator;

/// A bow that blocks its cell, draws, and shoots its arrow at whatever stands in line. It is no extra: walking up to
/// it does nothing.
class ArrowScript : public BaseScript {
public:
    static void describe(Description<ArrowScript>& d);

    void updateDirection();
    void Shoot();
    void SelfDestruct();
    /// With its hit effect. `_bSpawnNode` makes the cell of an unshot arrow walkable again.
    void externalDestruction(bool _bSpawnNode);
    /// Makes the cell of an unshot arrow walkable again.
    void releaseCell();

    PuckScript::Direction m_eRiggedStartDirection = PuckScript::Direction::COUNT;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onCollision(Collider& other) override;

    void blockCell();
    Routine waitForIntro();
    Routine drawAndShoot();
    Routine processHits();
    void strike(Object& _target);
    void shatter();

    float delay = 2;
    const Template* psHitEffect = nullptr;
    Handle<Animator> m_animator;
    Handle<Collider> m_coll;
    Handle<Body> m_rigidBody;

    std::vector<Handle<Collider>> m_lHitObjects;
    Handle<FollowCamScript> m_followCamScript;
    bool m_bShoot = false;
    Vec3 m_v3InitialPos = c_zero;
    PuckScript::Direction m_eDirection = PuckScript::Direction::Forward;
};

}
