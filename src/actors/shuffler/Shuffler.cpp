/*
 * Chooses which tile a bird carries and where it goes, and keeps the list of carries under way.
 * Collecting the extra spawns a bird, pickRandomTile() draws a tile and a free cell, and a new
 * ShuffleObject is shared between the list and the bird. An entry leaves the list through
 * endCarry() when the bird is done, or through onTileDestroyExternally() when the tile breaks. The
 * list also reserves cells, so that carries running side by side do not share one.
 */
#include "actors/shuffler/Shuffler.h"

#include "actors/ActorHelpers.h"
#include "actors/doors/DoorGroup.h"
#include "actors/shuffler/BirdScript.h"
#include "board/grid/GridBuilder.h"
#include "board/treasure/TreasureManager.h"
#include "core/Helpers.h"
#include "platform/data/StateCodecs.h"
#include "platform/data/Template.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(Shuffler, BaseScript);
TV_COMPONENT(GroundShadow, Component);
TV_COMPONENT(ShufflerExtraScript, SpawnedExtraScript);

/// Tiles and cells this close to the avatar are preferred.
constexpr float c_nearAvatar = 4;

void Shuffler::describe(Description<Shuffler>& d)
{
    d.required("m_goShadowProjectorPrefab", &Shuffler::m_goShadowProjectorPrefab);
    d.required("m_goBirdPrefab", &Shuffler::m_goBirdPrefab);
    d.state("m_lShuffleObjects", &Shuffler::m_lShuffleObjects);
    d.operation("startShuffler", &Shuffler::startShuffler);
}

void Shuffler::onCreate()
{
    BaseScript::onCreate();
    m_instance = this;
}

void Shuffler::startShuffler() { pickRandomTile(*world().spawn(m_goBirdPrefab).get<BirdScript>()); }

void Shuffler::pickRandomTile(BirdScript& _birdScript)
{
    const Vec3 avatar = MainMediator::v3PlayerXZPos();
    std::vector<Handle<Object>> tiles = remainingTilesNear(avatar, c_nearAvatar);
    // With no tile near the avatar, the whole board is searched.
    if (tiles.empty())
        tiles = GridBuilder::Instance()->RemainingTiles();
    if (tiles.empty()) {
        _birdScript.giveUp();
        return;
    }
    Object& tile = *takeAtRandom(tiles);

    const std::vector<Vec3>& allCells = GridBuilder::Instance()->lReachablePositions();
    // A copy, since drawing removes candidates. drawTarget() takes its list by value for the same
    // reason, which keeps the board's own list intact.
    std::vector<Vec3> nearCells = allCells;
    std::erase_if(nearCells, [&](Vec3 cell) { return distance(cell, avatar) > c_nearAvatar; });
    std::optional<Vec3> target = drawTarget(std::move(nearCells), tile.position());
    if (!target)
        target = drawTarget(allCells, tile.position());
    if (!target) {
        _birdScript.giveUp();
        return;
    }

    // Only now that it has somewhere to go does the tile leave play.
    const auto carry = m_lShuffleObjects.emplace_back(std::make_shared<ShuffleObject>(tile, _birdScript));
    // Until this call the target is (-1, -1, -1), and isReserved() reads it when the next bird
    // looks for a cell.
    carry->setMoveAboveTargetPos(*target);
    _birdScript.flyToTile(tile, *target, carry);
}

std::optional<Vec3> Shuffler::drawTarget(std::vector<Vec3> _lCandidates, Vec3 _v3Start) const
{
    while (!_lCandidates.empty()) {
        // takeAtRandom() shortens the list by the cell it returns, so the loop ends after one pass
        // per candidate at the latest.
        const Vec3 cell = takeAtRandom(_lCandidates);
        if (!nearlyEqual(cell, _v3Start) && !isReserved(cell))
            return cell;
    }
    return std::nullopt;
}

bool Shuffler::isReserved(Vec3 _v3Cell) const
{
    const TreasureManager& treasures = *TreasureManager::Instance();
    const auto hasDoorOrKey = [&](const Handle<DoorGroup>& group) { return group->bIsAtDoorOrKeyPos(_v3Cell); };
    const auto usesCell = [&](const std::shared_ptr<ShuffleObject>& carry) {
        // Both ends count for as long as the carry is listed, even when the tile has already left
        // its old cell.
        return nearlyEqual(carry->v3StartPos(), _v3Cell) || nearlyEqual(carry->v3TargetPos(), _v3Cell);
    };
    return nearlyEqual(treasures.v3SpawnedExitPos(), _v3Cell) || treasures.bIsTreasureOnPos(_v3Cell)
        || std::ranges::any_of(m_lShuffleObjects, usesCell)
        || std::ranges::any_of(world().findAll<DoorGroup>(), hasDoorOrKey);
}

void Shuffler::onTileDestroyExternally(Object& _goTile)
{
    const auto carry = std::ranges::find(m_lShuffleObjects, Handle(_goTile), &ShuffleObject::goTile);
    if (carry == m_lShuffleObjects.end())
        return;
    (*carry)->externalDestroy();
    // Drops the shuffler's share. The bird still holds its own and can ask it whether the tile is
    // gone.
    m_lShuffleObjects.erase(carry);
}

void Shuffler::endCarry(const ShuffleObject& _shuffleObject)
{
    // Compares addresses, so a carry that has been erased before changes nothing.
    std::erase_if(m_lShuffleObjects, [&](const auto& carry) { return carry.get() == &_shuffleObject; });
}

void ShufflerExtraScript::Action()
{
    SpawnedExtraScript::Action();
    Shuffler::Instance()->startShuffler();
}

}
