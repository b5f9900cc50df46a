/*
 * Splits a puck into an extra that waits on its cell with a turning pointer, and a body that
 * slides once launched. Action hands over from one to the other: it hides the pointer, makes the
 * body solid and pushes it along the current direction. The body then sorts each collision into an
 * impact, which decides the velocity it goes on with. Its end leads back through
 * PuckScript::Remove, which takes the puck off the hit manager's list.
 */
#include "actors/projectiles/PuckScript.h"

#include "actors/ActorHelpers.h"
#include "actors/hazards/Enemy.h"
#include "actors/hazards/SpikeScript.h"
#include "actors/projectiles/ArrowScript.h"
#include "board/tiles/TileHitManager.h"
#include "board/tiles/TileScript.h"
#include "board/walking/TilePathfinding.h"
#include "core/LayerMasks.h"
#include "core/audio/SoundManager.h"
#include "core/tweens/TransformTweens.h"
#include "platform/data/Template.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "view/camera/FollowCamScript.h"

namespace tv {

TV_COMPONENT(PuckScript, SpawnedExtraScript);
TV_COMPONENT(PuckOfDeath, BaseScript);

constexpr float c_popDelay = 3;
constexpr float c_dragAfterHit = 0.85f;
/// The share of its speed that a puck keeps when it bounces back.
constexpr float c_rebound = 0.2f;

void PuckScript::describe(Description<PuckScript>& d)
{
    d.required("m_rbPuck", &PuckScript::m_rbPuck);
    d.required("m_colPuck", &PuckScript::m_colPuck);
    d.required("m_transDirection", &PuckScript::m_transDirection);
    d.required("m_twDirectionRotation", &PuckScript::m_twDirectionRotation);
    d.required("m_puckOfDeath", &PuckScript::m_puckOfDeath);
    d.field("m_fForce", &PuckScript::m_fForce);
    d.field("m_eRiggedStartDirection", &PuckScript::m_eRiggedStartDirection);
    d.state("m_v3Dir", &PuckScript::m_v3Dir);
    d.state("m_followCamScript", &PuckScript::m_followCamScript);
    d.state("m_eDirection", &PuckScript::m_eDirection);
    d.operation("updateDirection", &PuckScript::updateDirection);
    d.operation("rotateClockwise", &PuckScript::rotateClockwise);
}

void PuckScript::onFirstFrame()
{
    SpawnedExtraScript::onFirstFrame();
    TileHitManager::Instance()->lPucks().emplace_back(this);
    m_eDirection = riggedOrRandom(m_eRiggedStartDirection);
    // It appears pointing its way, with no turn to show.
    m_twDirectionRotation->m_v3Start = vectorOf(m_eDirection, m_v3Dir);
    updateDirection();
}

void PuckScript::updateDirection()
{
    m_v3Dir = vectorOf(m_eDirection, m_v3Dir);
    m_transDirection->setRotation(rotationFacing(m_v3Dir));
    m_twDirectionRotation->m_v3End = m_v3Dir;
    m_twDirectionRotation->play();
}

void PuckScript::rotateClockwise()
{
    // Action deactivates the pointer, so a launched puck no longer turns.
    if (!m_transDirection->isActiveInScene())
        return;
    m_twDirectionRotation->pause();
    // Has to be taken before updateDirection overwrites m_v3Dir with the new heading. A turn
    // interrupted halfway therefore restarts from the heading it was making for.
    m_twDirectionRotation->m_v3Start = m_v3Dir;
    m_eDirection = clockwiseFrom(m_eDirection);
    updateDirection();
}

void PuckScript::whenOnTriggerEnter(Collider& other)
{
    if (other.object().tag() != Tags::c_player)
        return;
    m_bDontDisappear = true;
    // The trigger is switched off so that the avatar cannot enter the same puck twice; the body
    // has its own collider, which Action enables.
    object().get<Collider>()->setEnabled(false);
}

void PuckScript::Action()
{
    SpawnedExtraScript::Action();
    // Both components get the same camera script, since it is the body that reports the hit.
    m_followCamScript = m_puckOfDeath->m_followCamScript = startFollowCam(m_rbPuck->object());
    m_transDirection->setActive(false);
    m_colPuck->setEnabled(true);
    m_rbPuck->addImpulse(m_v3Dir * m_fForce);
    if (m_penaltyComponent)
        m_penaltyComponent->destroy();
}

void PuckScript::Remove(bool _bRemoveNode)
{
    std::erase(TileHitManager::Instance()->lPucks(), Handle(this));
    SpawnedExtraScript::Remove(_bRemoveNode);
}

void PuckOfDeath::describe(Description<PuckOfDeath>& d)
{
    d.required("m_puckScript", &PuckOfDeath::m_puckScript);
    d.required("m_goParticlesPrefab", &PuckOfDeath::m_goParticlesPrefab);
    d.state("m_rb", &PuckOfDeath::m_rb);
    d.state("m_bHitSomething", &PuckOfDeath::m_bHitSomething);
    d.state("m_v3HitCoord", &PuckOfDeath::m_v3HitCoord);
    d.state("m_followCamScript", &PuckOfDeath::m_followCamScript);
    d.state("m_v3Approach", &PuckOfDeath::m_v3Approach);
    d.operation("remove", &PuckOfDeath::remove);
}

void PuckOfDeath::onFirstFrame() { m_rb = object().get<Body>(); }

void PuckOfDeath::onPhysicsStep() { m_v3Approach = m_rb->velocity; }

void PuckOfDeath::onCollision(Collider& other)
{
    if (isDoomed())
        return;
    // Read before strike(), which may destroy the obstacle.
    const Vec3 place = other.position();
    const Impact impact = strike(other);
    // The physics step took the obstacle for immovable and has stopped the puck at it.
    if (impact != Impact::Blocked)
        m_rb->velocity = m_v3Approach;
    // Must come before hitSomething, which sets the flag; a second hit leaves the first place in
    // force.
    if (!m_bHitSomething)
        m_v3HitCoord = place;
    hitSomething(impact != Impact::BouncesBack, place);
}

PuckOfDeath::Impact PuckOfDeath::strike(Collider& other) const
{
    Object& target = other.object();
    if (const Handle<Enemy> enemy = target.get<Enemy>()) {
        enemy->Remove(false);
        return Impact::BouncesBack;
    }
    // Spikes are not removed here; their own trigger handler does that.
    if (target.get<SpikeScript>())
        return Impact::BouncesBack;
    if (const Handle<TileScript> tile = target.get<TileScript>()) {
        tile->smash();
        return Impact::BreaksThrough;
    }
    if (target.tag() == Tags::c_wall)
        return tryBreakWall(target, position()) ? Impact::BreaksThrough : Impact::Blocked;
    if (const Handle<ArrowScript> arrow = target.get<ArrowScript>()) {
        // SelfDestruct alone would leave the bow's cell blocked. For an arrow already shot,
        // releaseCell does nothing.
        arrow->releaseCell();
        arrow->SelfDestruct();
        return Impact::BouncesBack;
    }
    return other.isTrigger() ? Impact::BouncesBack : Impact::Blocked;
}

void PuckOfDeath::hitSomething(bool _bHitNonTrigger, Vec3 _v3HitPos)
{
    // The exchange returns the old value: false at the first hit, which goes on below, and true at
    // the second, which pops the puck at once.
    if (std::exchange(m_bHitSomething, true)) {
        remove();
        return;
    }
    if (m_followCamScript)
        m_followCamScript->onArrowDeath(_v3HitPos, false);
    start(m_pop, popLater());
    m_rb->drag = c_dragAfterHit;
    sounds().m_sfxPuckBounce.createAudioSourceAndPlaySFX3D(position());
    // The approach velocity was restored in onCollision, so 10 along x becomes -2. The vertical
    // part keeps its sign and is only scaled, so -1 becomes -0.2. A blocked puck skips this and
    // keeps what the physics step left it.
    if (!_bHitNonTrigger)
        m_rb->velocity *= Vec3(-c_rebound, c_rebound, -c_rebound);
}

Routine PuckOfDeath::popLater()
{
    co_await seconds(c_popDelay);
    remove();
}

void PuckOfDeath::remove()
{
    // The timer and a second hit both lead here, so the guard keeps the effect and sound from
    // coming twice.
    if (isDoomed())
        return;
    // After a second hit the timer from the first may still be running.
    m_pop.stop();
    world().spawn(m_goParticlesPrefab, position());
    sounds().m_sfxPuckPop.createAudioSourceAndPlaySFX3D(position());
    m_puckScript->Remove(false);
}

}
