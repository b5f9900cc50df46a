/*
 * Runs a bow from its draw to the arrow's impact, and keeps its cell out of the walking graph
 * until the shot. Creation blocks the cell and starts the draw, after the camera intro if one is
 * running; the timed routine then shoots. Collisions are gathered and settled together at the end
 * of the frame, after which the arrow shatters. m_bShoot divides the two phases: before it is set
 * hits are ignored and the cell can be released, afterwards the reverse holds.
 */
#include "actors/projectiles/ArrowScript.h"

#include "actors/ActorHelpers.h"
#include "board/grid/GridBuilder.h"
#include "board/grid/Positions.h"
#include "board/state/ActionPointsManager.h"
#include "board/tiles/TileScript.h"
#include "board/walking/TilePathfinding.h"
#include "core/LayerMasks.h"
#include "core/audio/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/data/Template.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "view/camera/CameraManager.h"
#include "view/camera/FollowCamScript.h"
#include "view/energy/DisplayPointChange.h"

namespace tv {

TV_COMPONENT(ArrowScript, BaseScript);

// Seconds from the start of the draw.
constexpr float c_layerChangeTime = 0.1f;
constexpr float c_solidTime = 0.5f;

constexpr float c_shotImpulse = 10;
constexpr float c_longestFlight = 5;

void ArrowScript::describe(Description<ArrowScript>& d)
{
    d.field("delay", &ArrowScript::delay);
    d.required("psHitEffect", &ArrowScript::psHitEffect);
    d.required("m_animator", &ArrowScript::m_animator);
    d.field("m_eRiggedStartDirection", &ArrowScript::m_eRiggedStartDirection);
    d.required("m_coll", &ArrowScript::m_coll);
    d.required("m_rigidBody", &ArrowScript::m_rigidBody);
    d.state("m_lHitObjects", &ArrowScript::m_lHitObjects);
    d.state("m_followCamScript", &ArrowScript::m_followCamScript);
    d.state("m_bShoot", &ArrowScript::m_bShoot);
    d.state("m_v3InitialPos", &ArrowScript::m_v3InitialPos);
    d.state("m_eDirection", &ArrowScript::m_eDirection);
    d.operation("updateDirection", &ArrowScript::updateDirection);
    d.operation("Shoot", &ArrowScript::Shoot);
    d.operation("SelfDestruct", &ArrowScript::SelfDestruct);
    d.operation("externalDestruction", &ArrowScript::externalDestruction);
}

void ArrowScript::onCreate()
{
    BaseScript::onCreate();
    blockCell();
    // Kept because the arrow leaves its cell, while releaseCell has to restore the node where the
    // bow stood.
    m_v3InitialPos = position();
    start(CameraManager::Instance()->bIntro() ? waitForIntro() : drawAndShoot());
}

void ArrowScript::onFirstFrame()
{
    m_coll->setEnabled(false);
    m_eDirection = riggedOrRandom(m_eRiggedStartDirection);
    updateDirection();
}

void ArrowScript::updateDirection() { trans().setRotation(rotationFacing(vectorOf(m_eDirection, c_forward))); }

Routine ArrowScript::waitForIntro()
{
    m_animator->play("arrowResetPos");
    while (CameraManager::Instance()->bIntro())
        co_await nextFrame();
    // A bow that is part of the scene is older than the board, whose build has given its cell a node.
    blockCell();
    m_animator->play("arrowcharge");
    start(drawAndShoot());
}

Routine ArrowScript::drawAndShoot()
{
    sounds().m_sfxDrawBow.createAudioSourceAndPlaySFX3D(position());
    m_followCamScript = startFollowCam(trans());
    // Solid before the shot, so that a puck can hit the waiting bow; onCollision ignores such
    // contacts until m_bShoot is set.
    after(c_solidTime, [this] { m_coll->setEnabled(true); });

    co_await seconds(c_layerChangeTime);
    object().setLayer(static_cast<int>(LayerMasks::Layer::Arrow20));

    // With a delay of 2 this waits 1.9 seconds, so the shot falls 2 seconds after the draw began.
    // The delay must not be below the layer change time.
    co_await seconds(delay - c_layerChangeTime);
    // Needed when the delay is shorter than c_solidTime: at 0.3 the arrow would otherwise fly its
    // first 0.2 seconds without a collider.
    m_coll->setEnabled(true);
    Shoot();

    co_await seconds(c_longestFlight);
    SelfDestruct();
}

void ArrowScript::Shoot()
{
    // Must precede m_bShoot, because releaseCell does nothing once that is set.
    releaseCell();
    m_bShoot = true;
    m_rigidBody->kinematic = false;
    // Continuous detection keeps a fast body from passing through a thin collider between two
    // physics steps.
    m_rigidBody->continuous = true;
    m_rigidBody->addImpulse(trans().forward() * c_shotImpulse);
    sounds().m_sfxShootBow.createAudioSourceAndPlaySFX3D(position());
}

void ArrowScript::blockCell()
{
    TilePathfinding& graph = *TilePathfinding::Instance();
    if (const Handle<Object> node = graph.transFindNodeWithCloseCoordinates(position()))
        graph.removeNode(*node);
}

void ArrowScript::releaseCell()
{
    TilePathfinding& graph = *TilePathfinding::Instance();
    // A tile may have been dropped on the cell before the bow could be hit.
    if (!m_bShoot && !findAt(graph.lNodes(), m_v3InitialPos)
        && !findAt(GridBuilder::Instance()->RemainingTiles(), m_v3InitialPos))
        graph.addNode(m_v3InitialPos);
}

void ArrowScript::onCollision(Collider& other)
{
    if (!m_bShoot || isDoomed())
        return;
    if (!contains(m_lHitObjects, Handle(other)))
        m_lHitObjects.emplace_back(other);
    // Restarting the routine gathers all hits of a frame into one pass, and also ends the flight
    // countdown of drawAndShoot. If a tile and then a wall are hit in the same frame, the second
    // call replaces the first routine, and processHits sees both and strikes only the wall.
    stopAllRoutines();
    start(processHits());
}

Routine ArrowScript::processHits()
{
    co_await frameEnd();
    // A collider may have been destroyed between the collision and the end of the frame.
    std::erase(m_lHitObjects, nullptr);
    // A wall shields whatever stands behind it.
    const auto isWall = [](const Handle<Collider>& hit) { return hit->object().tag() == Tags::c_wall; };
    if (const auto wall = std::ranges::find_if(m_lHitObjects, isWall); wall != m_lHitObjects.end())
        m_lHitObjects = {*wall};

    for (const Handle<Collider>& hit : m_lHitObjects)
        strike(hit->object());
    // Comes last because it stops every routine of the arrow, this one included.
    shatter();
}

void ArrowScript::strike(Object& _target)
{
    if (_target.tag() == Tags::c_player && ActionPointsManager::Instance()->BActionPointsRemaining())
        DisplayPointChange::Instance()->ShowDecrease(1, _target.position(), false);
    if (const Handle<TileScript> tile = _target.get<TileScript>()) {
        // The position is read before smash(), which may take the tile away.
        m_followCamScript->onArrowDeath(tile->position(), false);
        tile->smash();
    }
    killIfEnemy(_target);
    if (_target.tag() == Tags::c_wall)
        tryBreakWall(_target, position());
}

void ArrowScript::externalDestruction(bool _bSpawnNode)
{
    if (isDoomed())
        return;
    // SelfDestruct does not give the cell back, so this has to happen before shattering.
    if (_bSpawnNode)
        releaseCell();
    shatter();
}

void ArrowScript::shatter()
{
    m_rigidBody->kinematic = true;
    world().spawn(psHitEffect, position());
    SelfDestruct();
}

void ArrowScript::SelfDestruct()
{
    stopAllRoutines();
    m_coll->setEnabled(false);
    object().destroy();
}

}
