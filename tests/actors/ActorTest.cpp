/*
 * Builds a one-scene game from a text picture, drives it by taps on cells and, when the run ends,
 * compares the board's registries with the objects that are really in the world. `play` ends any
 * earlier run first, so the closing checks also fall between two boards of one test. The helpers
 * reach the board through the running game and its singletons, so they need a `play` before them.
 */
#include "actors/ActorTest.h"

#include "actors/frog/FrogScript.h"
#include "actors/hazards/Enemy.h"
#include "actors/hazards/SpikeScript.h"
#include "actors/projectiles/PuckScript.h"
#include "actors/shuffler/BirdScript.h"
#include "board/grid/Positions.h"
#include "board/tiles/TileHitManager.h"
#include "board/walking/TilePathfinding.h"
#include "view/camera/FollowCamScript.h"

#include <fmt/format.h>

namespace tv {

using testing::Each;
using testing::IsEmpty;
using testing::IsTrue;

// fmt fills the gaps in the order picture, extra legend, treasure count, extra settings. The
// doubled braces come out as single YAML braces.
constexpr const char* c_scene = R"(
base: Level
board:
  maze: false
  picture: "{}"
  legend: {{E: {{spawn: Enemy}}, ^: {{spawn: Spikes}}, B: {{spawn: Bomb}}, Q: {{spawn: Earthquake}}, M: {{spawn: MoleExtra}},
    P: {{spawn: PuckRight}}, A: {{spawn: ArrowRight}}, C: {{spawn: Converter}}, "*": {{spawn: Charger}}, {}}}
set: {{GridBuilder: {{resourceFieldCount: 0, m_iLineRemoverTiles: 0, treasureCount: {}}},
  CameraManager: {{m_bShowIntro: false}}, {}}}
)";

void ActorTest::play(
    const std::vector<std::string>& picture, const std::string& legend, const std::string& settings, uint64_t seed)
{
    // Comes first, because the closing checks must still read the old run's board.
    finishGame();
    // Joined with a backslash and an n rather than a line break: the double-quoted YAML string
    // turns the pair into one.
    const std::string rows = fmt::format("{}", fmt::join(picture, "\\n"));
    // The treasure count follows the picture: a row "S f T" asks for one.
    sharedAssets().defineScene("Actors", fmt::format(c_scene, rows, legend, std::ranges::count(rows, 'T'), settings));
    m_game = std::make_unique<Session>(SessionOptions {.scene = "Actors", .seed = seed});
    m_killEvents = 0;
    Enemy::killEnemyEvent.subscribe(*GridBuilder::Instance(), [this](Object&) { ++m_killEvents; });
    wait(1);
}

void ActorTest::TearDown() { finishGame(); }

void ActorTest::finishGame()
{
    if (!m_game)
        return;
    wait(9);
    EXPECT_THAT(m_game->complaints(), IsEmpty());

    const GridBuilder::Objects& tiles = GridBuilder::Instance()->RemainingTiles();
    const TilePathfinding::Nodes& nodes = TilePathfinding::Instance()->lNodes();
    // A dead handle stops the checks here, since the loop below dereferences each node.
    ASSERT_THAT(tiles, Each(IsTrue()));
    ASSERT_THAT(nodes, Each(IsTrue()));
    EXPECT_EQ(tiles.size(), count<TileScript>());
    for (const Handle<Object>& node : nodes) {
        EXPECT_FALSE(findAt(tiles, node->position())) << "a tile stands on a node";
        // Getting another node back than the one whose position was asked for means that two share
        // the cell.
        EXPECT_TRUE(findAt(nodes, node->position()) == node) << "a cell has two nodes";
    }

    EXPECT_EQ(AStarAI::Instance()->lEnemies().size(), count<Enemy>());
    EXPECT_EQ(AStarAI::Instance()->lTraps().size(), count<SpikeScript>());
    EXPECT_EQ(TileHitManager::Instance()->lFrogs().size(), count<FrogScript>());
    EXPECT_EQ(TileHitManager::Instance()->lPucks().size(), count<PuckScript>());
    EXPECT_THAT(Shuffler::Instance()->lShuffleObjects(), IsEmpty());
    EXPECT_EQ(count<BirdScript>(), 0u);
    EXPECT_EQ(count<FollowCamScript>(), 0u);
    m_game.reset();
}

void ActorTest::tap(int column, int row) { m_game->tapWorld(cell(column, row).x, cell(column, row).z); }

void ActorTest::go(int column, int row)
{
    tap(column, row);
    EXPECT_TRUE(m_game->waitUntil([] { return !AStarAI::Instance()->bIsWalking(); }));
    wait(0.7f);
}

Handle<TileScript> ActorTest::tileAt(int column, int row)
{
    const Handle<Object> tile = findAt(GridBuilder::Instance()->RemainingTiles(), cell(column, row));
    return tile ? tile->get<TileScript>() : nullptr;
}

bool ActorTest::isWalkable(int column, int row)
{
    return bool(findAt(TilePathfinding::Instance()->lNodes(), cell(column, row)));
}

// Both counts start anew with each `play`, so `kills` covers the current board alone.
void ActorTest::expectKills(int kills) const
{
    EXPECT_EQ(m_killEvents, kills);
    EXPECT_EQ(timesHeard("EnemyDies"), kills);
}

std::vector<std::string> ActorTest::takeComplaints()
{
    std::vector<std::string> complaints = m_game->complaints();
    m_game->log.clear();
    return complaints;
}

}
