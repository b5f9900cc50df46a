/*
 * Runs a frog from its first pose to the tile it turns into. It settles its direction and kind,
 * turns clockwise on `rotateToRight`, and when touched crouches, aims and jumps. `m_newTileInfo`
 * carries the landing place from the aiming to `swapColors`, and `m_oldTileInfo` carries the kind
 * to `becomeTile`. The landing ends in a burst, a new tile or nothing, and in each case the frog
 * is then removed.
 */
#include "actors/frog/FrogScript.h"

#include "actors/ActorHelpers.h"
#include "actors/doors/KeyScript.h"
#include "actors/frog/FrogManager.h"
#include "actors/hazards/Enemy.h"
#include "actors/projectiles/ArrowScript.h"
#include "board/grid/GridBuilder.h"
#include "board/grid/Positions.h"
#include "board/tiles/TileHitManager.h"
#include "board/tiles/TileScript.h"
#include "board/treasure/Treasure.h"
#include "board/walking/TilePathfinding.h"
#include "core/Helpers.h"
#include "core/PrefabManager.h"
#include "core/tweens/TransformTweens.h"
#include "platform/animation/Animator.h"
#include "platform/data/Template.h"
#include "platform/physics/Physics.h"
#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"
#include "view/camera/FollowCamScript.h"

namespace tv {

TV_COMPONENT(FrogScript, SpawnedExtraScript);
TV_COMPONENT(FrogTrigger, Command);
TV_COMPONENT(FrogColliderScript, Component);

namespace {

    /// The frog squats this far behind its cell's centre.
    constexpr float c_setBack = 0.2f;
    constexpr float c_crouchTime = 0.1f;
    constexpr float c_jumpHeight = 1.5f;
    constexpr float c_debrisHeight = 0.5f;

    /// The places of those objects that lie exactly on the ray, the origin's own excepted.
    std::vector<Vec3> placesAhead(const std::vector<Handle<Object>>& objects, Vec3 origin, Vec3 direction)
    {
        std::vector<Vec3> places;
        for (const Handle<Object>& object : objects) {
            const Vec3 place = object->position();
            // The origin has to go first, as the vector from it to itself has no direction. An
            // angle of exactly 0 leaves out whatever lies even slightly beside the line.
            if (!nearlyEqual(place, origin) && angleBetween(direction, place - origin) == 0)
                places.push_back(place);
        }
        return places;
    }

    /// What an object is that no tile may cover; null for anything else.
    const char* protectedKindOf(const Object& object)
    {
        // A closed door is known only by the name of its parent object, so renaming that object
        // would let frogs cover the door.
        if (object.parent() && object.parent()->name() == "DoorClosed")
            return "DOOR";
        if (object.get<KeyTrigger>())
            return "KEY";
        return object.get<TreasureTrigger>() ? "TREASURE" : nullptr;
    }

    /// Removes the actor on that object; false when there is none.
    bool squash(const Object& object)
    {
        // An `Enemy` is a `SpawnedExtraScript` as well, so it is asked for first; otherwise the
        // next branch would take it and log it as an extra.
        if (const Handle<Enemy> enemy = object.get<Enemy>()) {
            logInfo("ENEMY");
            enemy->destroyExternally();
        } else if (const Handle<SpawnedExtraScript> extra = object.get<SpawnedExtraScript>()) {
            logInfo("{}", object.get<FrogScript>() ? "FROG" : "EXTRA");
            extra->Remove(false);
        } else if (const Handle<ArrowScript> arrow = object.get<ArrowScript>()) {
            logInfo("ARROW");
            arrow->externalDestruction(true);
        } else {
            return false;
        }
        return true;
    }

}

void FrogScript::FrogTileInfo::describe(Description<FrogTileInfo>& d)
{
    d.field("m_eTileType", &FrogTileInfo::m_eTileType);
    d.field("m_v3Pos", &FrogTileInfo::m_v3Pos);
    d.field("m_material", &FrogTileInfo::m_material);
}

void FrogScript::describe(Description<FrogScript>& d)
{
    d.required("m_meshRenderer", &FrogScript::m_meshRenderer);
    d.required("m_animator", &FrogScript::m_animator);
    d.required("m_collider", &FrogScript::m_collider);
    d.required("m_arrowCollider", &FrogScript::m_arrowCollider);
    d.required("m_arTileMeshes", &FrogScript::m_arTileMeshes);
    d.field("m_arTileMaterials", &FrogScript::m_arTileMaterials);
    d.required("m_tweenPosition", &FrogScript::m_tweenPosition);
    d.required("m_tweenPosMoveUpFrog", &FrogScript::m_tweenPosMoveUpFrog);
    d.required("m_tweenRotation", &FrogScript::m_tweenRotation);
    d.required("m_transFrogMesh", &FrogScript::m_transFrogMesh);
    d.field("m_eTileType", &FrogScript::m_eTileType);
    d.field("m_eFrogDirection", &FrogScript::m_eFrogDirection);
    d.state("m_followCamScript", &FrogScript::m_followCamScript);
    d.state("m_v3Dir", &FrogScript::m_v3Dir);
    d.state("m_oldTileInfo", &FrogScript::m_oldTileInfo);
    d.state("m_newTileInfo", &FrogScript::m_newTileInfo);
    d.operation("rotateToRight", &FrogScript::rotateToRight);
    d.operation("updateDir", &FrogScript::updateDir);
    d.operation("jumpToNewTile", &FrogScript::jumpToNewTile);
    d.operation("setNewTileInfoToDefaultPos", &FrogScript::setNewTileInfoToDefaultPos);
    d.operation("jump", &FrogScript::jump);
    d.operation("swapColors", &FrogScript::swapColors);
    d.check(&FrogScript::checkLooks);
}

std::string FrogScript::checkLooks(Assets&) const
{
    constexpr auto c_kinds = static_cast<size_t>(TileType::COUNT);
    // `wearKind` indexes both lists by kind without a range check, so a shorter list would be read
    // past its end.
    const bool complete = m_arTileMeshes.size() == c_kinds && m_arTileMaterials.size() == c_kinds;
    return complete ? "" : "a frog needs a model and a material for each of the six kinds of tile";
}

const Template* FrogScript::findPrefab(TileType m_eTileType)
{
    const PrefabManager& prefabs = *PrefabManager::Instance();
    // The order must follow `TileType`. `Tile_Hor` is 3 and finds the horizontal line remover;
    // `COUNT` is 6, past the end, and gives null.
    const std::array byKind {prefabs.tile0Prefab, prefabs.tile1Prefab, prefabs.tile2Prefab,
        prefabs.m_goLineRemoverHorizontalPrefab, prefabs.m_goLineRemoverVerticalPrefab, prefabs.tileEnergyPrefab};
    const auto kind = static_cast<size_t>(m_eTileType);
    return kind < byKind.size() ? byKind[kind] : nullptr;
}

void FrogScript::onFirstFrame()
{
    SpawnedExtraScript::onFirstFrame();
    // `Remove` takes this entry out again.
    TileHitManager::Instance()->lFrogs().emplace_back(this);
    // The pose comes before the aiming, which needs `m_v3Dir`, and `wearKind` turns a kind of
    // `COUNT` into a real one before anything looks up a prefab by it.
    takeInitialPose();
    wearKind();
    setNewTileInfoToDefaultPos();
    world().spawn(PrefabManager::Instance()->fogUnveilPrefab, position());
}

void FrogScript::takeInitialPose()
{
    m_eFrogDirection = riggedOrRandom(m_eFrogDirection);
    updateDir();
    m_transFrogMesh->setRotation(rotationFacing(m_v3Dir));
    // Only the mesh moves back, against the direction: facing (1, 0, 0) shifts it by -0.2 in x.
    // The frog's own position stays on the cell, and the aiming measures from there.
    m_transFrogMesh->setLocalPosition(m_transFrogMesh->localPosition() - m_v3Dir * c_setBack);
}

void FrogScript::wearKind()
{
    if (m_eTileType == TileType::COUNT)
        m_eTileType = FrogManager::Instance()->getRandomTileType();
    const auto kind = static_cast<size_t>(m_eTileType);
    // From here on the kind is a real one, so it is a valid index into both lists.
    m_oldTileInfo = {m_eTileType, position(), m_arTileMaterials[kind]};
    m_meshRenderer->mesh = m_arTileMeshes[kind];
    m_meshRenderer->material = m_oldTileInfo.m_material;
}

void FrogScript::updateDir() { m_v3Dir = vectorOf(m_eFrogDirection, m_v3Dir); }

void FrogScript::rotateToRight()
{
    // A turn in mid-jump would change the direction and take over the tween that lifts the mesh.
    if (m_tweenPosition->bIsPlaying())
        return;
    m_tweenRotation->pause();
    // The start is taken before `updateDir` and the end after it; otherwise both would hold the
    // new direction and the frog wouldn't turn.
    m_tweenRotation->m_v3Start = m_v3Dir;
    m_tweenPosMoveUpFrog->pause();
    // Starts from where the mesh is now, so a turn that interrupts another doesn't make it leap.
    m_tweenPosMoveUpFrog->m_v3Start = m_transFrogMesh->localPosition();

    m_eFrogDirection = clockwiseFrom(m_eFrogDirection);
    updateDir();

    m_tweenRotation->m_v3End = m_v3Dir;
    m_tweenRotation->play();
    // The set-back moves round with the frog, so the mesh again sits behind the centre as seen
    // from the new direction.
    m_tweenPosMoveUpFrog->m_v3End = -m_v3Dir * c_setBack;
    m_tweenPosMoveUpFrog->play();
    m_animator->setTrigger("Rotate");
}

void FrogScript::Action()
{
    // The touched frog has to stay for its jump. `Remove` clears the flag again.
    m_bDontDisappear = true;
    SpawnedExtraScript::Action();
    jumpToNewTile();
}

void FrogScript::jumpToNewTile()
{
    m_followCamScript = startFollowCam(trans());
    // Both colliders go off before the crouch, so the frog can't be hit through them while it
    // jumps.
    m_collider->setEnabled(false);
    m_arrowCollider->setEnabled(false);
    turnLineRemover();

    // Comes before the crouch is scheduled, so that it clears what was running earlier and not the
    // new jump.
    stopAllRoutines();
    after(c_crouchTime, [this] {
        // Aims afresh, because since the first frame the frog may have turned and cells may have
        // been opened or filled.
        setNewTileInfoToDefaultPos();
        jump();
    });
}

/// The arrows on its back turn with the frog, so the line remover lands as it looks.
void FrogScript::turnLineRemover()
{
    // Without an x part the direction runs along z and the kind stays. Facing along x, `Tile_Ver`
    // becomes `Tile_Hor` and the reverse. A second call would swap them back, so it must run only
    // one time per jump.
    if (m_v3Dir.x == 0)
        return;
    if (m_eTileType == TileType::Tile_Ver)
        m_eTileType = TileType::Tile_Hor;
    else if (m_eTileType == TileType::Tile_Hor)
        m_eTileType = TileType::Tile_Ver;
    // `becomeTile` reads the kind from here while `burst` reads `m_eTileType`, so the two have to
    // agree.
    m_oldTileInfo.m_eTileType = m_eTileType;
}

// Picks the nearest walk node or remaining tile straight ahead, however wide the gap before it.
// With nodes 2 and 5 units away and a tile at 3, the frog lands on the node at 2. With nothing
// ahead it aims one step forward, where `swapColors` finds neither node nor tile and lets it
// burst.
void FrogScript::setNewTileInfoToDefaultPos()
{
    const Vec3 origin = position();
    std::vector<Vec3> cells = placesAhead(TilePathfinding::Instance()->lNodes(), origin, m_v3Dir);
    const std::vector<Vec3> tiles = placesAhead(GridBuilder::Instance()->RemainingTiles(), origin, m_v3Dir);
    logInfo("FROG NODES {}, tiles {}", cells.size(), tiles.size());

    cells.insert(cells.end(), tiles.begin(), tiles.end());
    const auto nearest = std::ranges::min_element(cells, {}, [&](Vec3 cell) { return distance(cell, origin); });
    // For an empty list `nearest` is the end iterator, so it may be read only after the check.
    m_newTileInfo.m_v3Pos = cells.empty() ? origin + m_v3Dir : *nearest;
}

// Two tweens share the jump: one takes the frog to the landing cell, the other lifts its mesh to
// 1.5 above the frog's origin, which also undoes the set-back.
void FrogScript::jump()
{
    m_tweenPosition->m_v3Start = position();
    m_tweenPosition->m_v3End = m_newTileInfo.m_v3Pos;
    m_tweenPosition->play();
    m_animator->setTrigger("Jump");
    m_tweenPosMoveUpFrog->m_v3Start = m_transFrogMesh->localPosition();
    m_tweenPosMoveUpFrog->m_v3End = c_up * c_jumpHeight;
    m_tweenPosMoveUpFrog->play();
}

// Runs when the jump has finished. The avatar's cell is checked first and means a burst even if a
// tile or an open cell is there. A tile is replaced outright, while an open cell must first be
// cleared.
void FrogScript::swapColors()
{
    GridBuilder& board = *GridBuilder::Instance();
    const Vec3 target = m_newTileInfo.m_v3Pos;
    board.unveilSurroundingFogFields(position(), false);

    const Handle<Object> replaced = findAt(board.RemainingTiles(), target);
    // Asked only when no tile is there, so a cell listed in both ways counts as a tile.
    const bool isOpen = !replaced && findAt(TilePathfinding::Instance()->lNodes(), target);
    // The avatar may stand between cells, so its position is snapped to the grid before the
    // comparison.
    const bool hitsAvatar = nearlyEqual(board.v3ClosestGridPos(MainMediator::v3PlayerXZPos()), target);

    if (hitsAvatar || (!replaced && !isOpen)) {
        burst();
    } else if (replaced) {
        // Taken off the list before it is destroyed, so the board isn't left with an entry for a
        // dead tile.
        std::erase(board.RemainingTiles(), replaced);
        replaced->destroy();
        becomeTile();
    } else if (clearLandingCell()) {
        becomeTile();
    }
    Remove(false);
}

void FrogScript::burst()
{
    // The effect is read from the prefab itself, so no tile has to be spawned for it.
    world().spawn(findPrefab(m_eTileType)->peek<TileScript>()->destroyedParticlesSystem, position());
}

/// False when the cell holds something that must stay.
bool FrogScript::clearLandingCell()
{
    for (const Handle<Object>& object : objectsOnCell(m_newTileInfo.m_v3Pos, c_pickableLayers)) {
        logInfo("{}", object->name());
        if (const char* kind = protectedKindOf(*object)) {
            logInfo("{}", kind);
            return false;
        }
        // One removed actor ends the search. Objects that are neither protected nor an actor are
        // passed over.
        if (squash(*object))
            break;
    }
    return true;
}

void FrogScript::becomeTile()
{
    const Vec3 target = m_newTileInfo.m_v3Pos;
    Object& tile = world().spawn(findPrefab(m_oldTileInfo.m_eTileType), target);
    // The new tile joins the remaining tiles, so later frogs can aim at it and replace it.
    GridBuilder::Instance()->RemainingTiles().emplace_back(tile);
    world().spawn(tile.get<TileScript>()->destroyedParticlesSystem, target + c_up * c_debrisHeight);

    TilePathfinding& graph = *TilePathfinding::Instance();
    // The cell is no longer open, so its node leaves the graph. A replaced tile may have had no
    // node, hence the check.
    if (const Handle<Object> node = findAt(graph.lNodes(), target))
        graph.removeNode(*node);
}

void FrogScript::Remove(bool _bRemoveNode)
{
    // A second removal, for example by another frog landing here, must not repeat the steps below.
    if (isDoomed())
        return;
    logInfo("FROG REMOVE");
    stopAllRoutines();
    m_tweenPosition->stop();
    m_tweenPosMoveUpFrog->stop();
    m_tweenRotation->stop();
    // Set by `jumpToNewTile`, so a frog that is removed before it jumps has no camera to release.
    if (m_followCamScript)
        m_followCamScript->onArrowDeath(m_newTileInfo.m_v3Pos, false);
    m_bDontDisappear = false;
    // Undoes the entry made in `onFirstFrame`.
    std::erase(TileHitManager::Instance()->lFrogs(), Handle(this));
    SpawnedExtraScript::Remove(_bRemoveNode);
}

void FrogTrigger::describe(Description<FrogTrigger>& d) { d.required("m_frogScript", &FrogTrigger::m_frogScript); }

void FrogColliderScript::describe(Description<FrogColliderScript>& d)
{
    d.field("m_frogScript", &FrogColliderScript::m_frogScript);
    d.required("m_collider", &FrogColliderScript::m_collider);
}

Routine FrogColliderScript::enableCollider()
{
    co_await frameEnd();
    co_await frameEnd();
    // This only switches the collider on, so it has to start disabled for the wait to have an
    // effect.
    m_collider->setEnabled(true);
}

}
