/*
 * Moves one tile from its cell to another and keeps the board's lists, fog, colliders and walk
 * nodes in step with it. Construction takes the tile out of play, setMoveAboveTargetPos() prepares
 * the tween, and the bird then calls moveAboveTargetPos(), dropDown() and reenableTile() in that
 * order. One TweenPosition serves both the lift and the fall. If the tile breaks on its way down,
 * externalDestroy() takes the place of the landing and repairs the walk graph.
 */
#include "actors/ActorHelpers.h"
#include "actors/frog/FrogScript.h"
#include "actors/projectiles/ArrowScript.h"
#include "actors/shuffler/BirdScript.h"
#include "board/grid/GridBuilder.h"
#include "board/grid/Positions.h"
#include "board/tiles/TileScript.h"
#include "board/walking/AStarAI.h"
#include "board/walking/TilePathfinding.h"
#include "core/Helpers.h"
#include "core/audio/SoundManager.h"
#include "core/tweens/TransformTweens.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "view/camera/CameraManager.h"

namespace tv {

namespace {

    constexpr float c_carryHeight = 5;
    // The lift runs diagonally to the point above the landing cell and the fall straight down;
    // each takes this long, whatever the distance.
    constexpr float c_liftAndDropTime = 0.5f;
    /// A falling tile is a little smaller, so that it touches nothing on the neighbouring cells.
    constexpr float c_fallingSize = 0.8f;

    void raiseDust(Vec3 cell)
    {
        constexpr float c_height = 0.1f;
        world().spawn("LandingTilesSmoke", cell + c_up * c_height);
    }

}

void Shuffler::ShuffleObject::describe(Description<ShuffleObject>& d)
{
    d.state("m_goTile", &ShuffleObject::m_goTile);
    d.state("m_transTile", &ShuffleObject::m_transTile);
    d.state("m_tweenPos", &ShuffleObject::m_tweenPos);
    d.state("m_coll", &ShuffleObject::m_coll);
    d.state("m_v3StartPos", &ShuffleObject::m_v3StartPos);
    d.state("m_v3AboveTargetPos", &ShuffleObject::m_v3AboveTargetPos);
    d.state("m_v3TargetPos", &ShuffleObject::m_v3TargetPos);
    d.state("m_goProjector", &ShuffleObject::m_goProjector);
    d.state("m_transProjector", &ShuffleObject::m_transProjector);
    d.state("m_birdScript", &ShuffleObject::m_birdScript);
}

Shuffler::ShuffleObject::ShuffleObject(Object& _goTile, BirdScript& _birdScript)
    : m_goTile(_goTile)
    , m_coll(_goTile.get<BoxCollider>())
    , m_v3StartPos(_goTile.position())
    , m_goProjector(world().spawn(Shuffler::Instance()->m_goShadowProjectorPrefab, m_v3StartPos))
    , m_birdScript(_birdScript)
{
    // Shuffler::pickRandomTile() draws from this list, so a second bird cannot choose the same
    // tile. returnToBoard() puts it back.
    std::erase(GridBuilder::Instance()->RemainingTiles(), m_goTile);
    m_coll->setEnabled(false);
    m_transProjector->setParent(m_transTile);
}

void Shuffler::ShuffleObject::setMoveAboveTargetPos(Vec3 _v3TargetPos)
{
    m_v3TargetPos = _v3TargetPos;
    m_v3AboveTargetPos = _v3TargetPos + c_up * c_carryHeight;
    // moveAboveTargetPos() plays this tween once the bird has arrived. A target at (2, 0, 1) gives
    // the end point (2, 5, 1).
    m_tweenPos = m_goTile->add<TweenPosition>();
    m_tweenPos->m_fDuration = c_liftAndDropTime;
    m_tweenPos->m_v3Start = m_v3StartPos;
    m_tweenPos->m_v3End = m_v3AboveTargetPos;
}

void Shuffler::ShuffleObject::moveAboveTargetPos()
{
    GridBuilder::Instance()->unveilSurroundingFogFields(m_v3StartPos, false);
    TilePathfinding::Instance()->addNode(m_v3StartPos);
    raiseDust(m_v3StartPos);
    m_tweenPos->play();

    // An avatar that is on its way to this tile must not pay for a swing at thin air.
    if (AStarAI& walker = *AStarAI::Instance(); walker.tileAtPathEnd() == m_goTile->get<TileScript>())
        walker.tileAtPathEnd(nullptr);
}

void Shuffler::ShuffleObject::dropDown()
{
    // Has to come before the tween is set up for the fall, as m_v3Start still holds the cell the
    // tile was taken from.
    CameraManager::Instance()->removeShovelZoomOutPos(m_tweenPos->m_v3Start);
    m_coll->setSize(m_coll->size() * c_fallingSize);
    // Made a trigger before it is enabled, so that the collider is not solid at the start of the
    // fall.
    m_coll->setTrigger(true);
    m_coll->setEnabled(true);
    GridBuilder::Instance()->unveilSurroundingFogFields(m_v3TargetPos, false);

    m_tweenPos->stop();
    m_tweenPos->m_v3Start = m_v3AboveTargetPos;
    m_tweenPos->m_v3End = m_v3TargetPos;
    // Takes the bird off its parent before the tile starts to fall, or the tile would drag it
    // down.
    m_birdScript->flyAway();
    m_tweenPos->play();
}

void Shuffler::ShuffleObject::reenableTile()
{
    // A tile that broke during the fall has nothing left to land.
    if (!m_tweenPos || isTileGone())
        return;
    m_tweenPos->stop();
    m_transTile->setPosition(m_v3TargetPos);
    raiseDust(m_v3TargetPos);
    sounds().m_sfxTileLandOnGround.createAudioSourceAndPlaySFX3D(m_v3TargetPos);

    // The avatar's position is snapped to a cell centre first, so he is hit wherever he stands on
    // the landing cell. The tile then skips returnToBoard().
    if (nearlyEqual(GridBuilder::Instance()->v3ClosestGridPos(MainMediator::v3PlayerXZPos()), m_v3TargetPos)) {
        m_goTile->get<TileScript>()->hitPlayerFromAbove();
        return;
    }
    clearTargetCell();
    returnToBoard();
}

template<class T> Handle<T> Shuffler::ShuffleObject::otherOnTarget() const
{
    for (const Handle<T>& candidate : world().findAll<T>()) {
        // The carried tile has itself been set down on the target by the time of the landing, and
        // a doomed object is about to go, so neither counts.
        if (&candidate->object() != m_goTile.get() && !candidate->isDoomed()
            && nearlyEqual(candidate->position(), m_v3TargetPos))
            return candidate;
    }
    return {};
}

/// Removes what the falling tile can have missed, and the cell's walk node.
void Shuffler::ShuffleObject::clearTargetCell() const
{
    for (const Handle<Object>& object : objectsOnCell(m_v3TargetPos, c_allLayers)) {
        if (const Handle<FrogScript> frog = object->get<FrogScript>()) {
            frog->Remove(false);
            logInfo("FROG");
            break;
        }
    }
    // A tile that is being dug, or that another bird is coming for, has no collider to fall on. Left alone, it would
    // open the cell under the new tile.
    if (const Handle<TileScript> below = otherOnTarget<TileScript>())
        below->SimpleRemove(false, true, false, true, true);

    // The landed tile blocks its cell, so paths must no longer lead through it. A cell that has no
    // node needs no change.
    TilePathfinding& graph = *TilePathfinding::Instance();
    if (const Handle<Object> node = graph.transFindNodeWithExactCoordinates(m_v3TargetPos))
        graph.removeNode(*node);
}

void Shuffler::ShuffleObject::returnToBoard()
{
    GridBuilder::Instance()->RemainingTiles().push_back(m_goTile);
    // Reverses the shrinking in dropDown(): a side of 1 fell as 0.8 and becomes 1 again.
    m_coll->setSize(m_coll->size() / c_fallingSize);
    m_coll->setTrigger(false);
    m_goTile->get<TileScript>()->bTempIndestructible(false);
    // The tween and the shadow projector were made for this carry; the next one adds its own.
    m_tweenPos->destroy();
    m_goProjector->destroy();
}

void Shuffler::ShuffleObject::externalDestroy()
{
    m_coll->setEnabled(false);
    // What the tile flattened before it broke took the cell's node along, and now nothing will stand there.
    TilePathfinding& graph = *TilePathfinding::Instance();
    // The node comes back if the cell has none yet and neither another tile nor an arrow stands
    // there. Otherwise the cell would get a second node, or paths would lead into an obstacle.
    if (!findAt(graph.lNodes(), m_v3TargetPos) && !otherOnTarget<TileScript>() && !otherOnTarget<ArrowScript>())
        graph.addNode(m_v3TargetPos);
}

}
