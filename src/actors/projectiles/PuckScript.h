#pragma once

#include "board/extras/SpawnedExtraScript.h"

#include <limits>

namespace tv {

class Body;
class FollowCamScript;
class PuckOfDeath;
class TweenRotation;

/// An extra whose pointer turns clockwise with every dig. Walking into it launches its body that way.
class PuckScript : public SpawnedExtraScript {
public:
    /// `COUNT` in the data means: draw one.
    enum class Direction { Forward, Right, Backward, Left, COUNT };

    static void describe(Description<PuckScript>& d);

    void whenOnTriggerEnter(Collider& other) override;
    void Action() override;
    void Remove(bool _bRemoveNode) override;

    void updateDirection();
    void rotateClockwise();
    Direction eDirection() const { return m_eDirection; }

    Direction m_eRiggedStartDirection = Direction::COUNT;

private:
    void onFirstFrame() override;

    Vec3 m_v3Dir = c_forward;
    Handle<Body> m_rbPuck;
    Handle<Collider> m_colPuck;
    Handle<Object> m_transDirection;
    Handle<TweenRotation> m_twDirectionRotation;
    Handle<PuckOfDeath> m_puckOfDeath;
    Handle<FollowCamScript> m_followCamScript;
    float m_fForce = 10;
    Direction m_eDirection = Direction::Forward;
};

/// The puck's sliding body. It pops a while after its first hit, or at its second.
class PuckOfDeath : public BaseScript {
public:
    static void describe(Description<PuckOfDeath>& d);

    /// A first hit with `_bHitNonTrigger` cleared bounces it back.
    void hitSomething(bool _bHitNonTrigger, Vec3 _v3HitPos);
    void remove();
    /// Where the object of its first collision stood.
    Vec3 v3HitCoord() const { return m_v3HitCoord; }

    Handle<FollowCamScript> m_followCamScript;

private:
    enum class Impact { BouncesBack, BreaksThrough, Blocked };

    void onFirstFrame() override;
    void onCollision(Collider& other) override;
    void onPhysicsStep() override;
    Impact strike(Collider& other) const;
    Routine popLater();

    Handle<PuckScript> m_puckScript;
    const Template* m_goParticlesPrefab = nullptr;
    Handle<Body> m_rb;
    bool m_bHitSomething = false;
    Vec3 m_v3HitCoord {std::numeric_limits<float>::lowest()};
    /// Its velocity before the present physics step, which an obstacle may take from it.
    Vec3 m_v3Approach = c_zero;
    RoutineSlot m_pop;
};

}
