/*
 * Keeps the list of treasures still to find and brings out the exit when it runs empty. Each
 * collected treasure is announced, taken off the list and sent to the counter as an icon. After
 * the last one the exit's cell is chosen if none was set, its tile is removed, and only then is
 * the exit spawned.
 */
#include "board/treasure/TreasureManager.h"

#include "board/grid/GridBuilder.h"
#include "board/grid/Positions.h"
#include "board/state/ActionPointsManager.h"
#include "board/tiles/TileScript.h"
#include "board/treasure/TreasureHud.h"
#include "core/Helpers.h"
#include "core/audio/SoundManager.h"
#include "platform/scene/Scene.h"
#include "scripting/narration/Notices.h"
#include "view/pointers/ArrowsManager.h"

namespace tv {

TV_COMPONENT(TreasureManager, Component);

void TreasureManager::describe(Description<TreasureManager>& d)
{
    d.field("m_v3SpawnedExitPos", &TreasureManager::m_v3SpawnedExitPos);
    d.field("m_mainNotifierTextChanger", &TreasureManager::m_mainNotifierTextChanger);
    d.state("m_lTreasures", &TreasureManager::m_lTreasures);
    d.state("bExitSpawned", &TreasureManager::bExitSpawned);
}

bool TreasureManager::bIsTreasureOnPos(Vec3 _v3Pos) const { return static_cast<bool>(findAt(m_lTreasures, _v3Pos)); }

void TreasureManager::updateTreasureFields(Object& _goTreasure)
{
    constexpr Vec3 c_iconOffset {0, 2, 1};

    // Raised before the list changes, so listeners still find this treasure in it.
    OnCollected.raise();
    std::erase(m_lTreasures, Handle(_goTreasure));
    TreasureCollectFeedback::Instance()->showCollectFeedback(_goTreasure.position() + c_iconOffset);
    if (m_lTreasures.empty()) {
        clearExitCell();
        spawnExit();
    }
}

void TreasureManager::clearExitCell()
{
    GridBuilder& board = *GridBuilder::Instance();
    // A position that was set beforehand is kept. Otherwise one is drawn at random from the tiles
    // lying at height 0.
    if (nearlyEqual(m_v3SpawnedExitPos, c_noExitPos)) {
        std::vector<Vec3> cells;
        for (const Handle<Object>& tile : board.RemainingTiles()) {
            // One that the bird is carrying would leave the exit in mid-air.
            if (tile && !tile->get<TileScript>()->bTempIndestructible() && tile->position().y == 0)
                cells.push_back(tile->position());
        }
        // With no suitable tile left, the choice falls back to the board's tile positions.
        if (cells.empty())
            cells = board.TilePositions();
        m_v3SpawnedExitPos = cells.at(dice().index(cells.size()));
    }
    // The position must be stored by now, because the tile compares its cell with it to set the
    // exit's penalty. The arguments ask for no extra and leave the surrounding fog, but clear the
    // fog on top.
    if (const Handle<Object> tile = findAt(board.RemainingTiles(), m_v3SpawnedExitPos))
        tile->get<TileScript>()->SimpleRemove(false, false, false, true, true);
}

void TreasureManager::spawnExit()
{
    Object& exit = world().spawn(ActionPointsManager::Instance()->exitPrefab, m_v3SpawnedExitPos);
    ArrowsManager::Instance()->addArrow(exit, MainMediator::colMarker());
    // The notifier is optional, unlike the exit's arrow and sound.
    if (m_mainNotifierTextChanger)
        m_mainNotifierTextChanger->changeText("The exit has been located!");
    sounds().m_sfxExitLocated.createAudioSourceAndPlaySFX2DCorrect();
    bExitSpawned = true;
}

}
