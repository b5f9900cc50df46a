/*
 * Taps at random on a board crowded with extras, for a number of seeds, and then asks whether each
 * reachable cell still has either a tile or a node.
 */
#include "actors/ActorTest.h"
#include "board/grid/Positions.h"
#include "board/walking/TilePathfinding.h"

namespace tv {

using Melee = ActorTest;

/// Every actor at once, under hasty taps. The fixture's closing checks judge what is left.
TEST_F(Melee, LeavesTheBoardInOrder)
{
    constexpr uint64_t c_seeds = 20;
    constexpr int c_taps = 60;
    constexpr int c_size = 5;
    std::string extras;
    // ShufflerExtra and Frog are listed twice to double their share. The twelve entries add up to
    // 0.96.
    for (const char* name : {"Enemy", "Spikes", "Bomb", "Earthquake", "MoleExtra", "ShufflerExtra", "ShufflerExtra",
             "Frog", "Frog", "Puck", "Arrow", "Converter"})
        extras += fmt::format("{{prefab: {}, probability: 0.08}}, ", name);

    // Stops after the first seed that fails, and the trace names it.
    for (uint64_t seed = 1; seed <= c_seeds && !HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        play({". . . . .", ". h|. . .", ". . S e .", ". . .|v .", ". . . . ."}, "",
            "CompanionMeter: {active: true}, RandomSpawner: {extras: [" + extras + "]}", seed);
        Random finger(seed);
        for (int i = 0; i < c_taps; ++i) {
            // Refilled before each tap, so that the run does not end for want of energy.
            ActionPointsManager::Instance()->SetAPTo(ActionPointsManager::c_maxActionPoints);
            const int column = finger.integer(0, c_size);
            const int row = finger.integer(0, c_size);
            const Vec2 pixel = m_game->pixelOf(cell(column, row).x, cell(column, row).z);
            // A tap where the UI covers the cell would press the UI instead.
            if (!ui().hitTest(pixel))
                m_game->tap(pixel);
            wait(finger.range(0.05f, 0.8f));
        }
        // What is under way may set off one thing after another.
        wait(10);
        for (const Vec3 place : GridBuilder::Instance()->lReachablePositions()) {
            const bool hasTile = bool(findAt(GridBuilder::Instance()->RemainingTiles(), place));
            // The closing checks reject a cell with both. This one also rejects a cell with
            // neither.
            EXPECT_NE(hasTile, bool(findAt(TilePathfinding::Instance()->lNodes(), place)))
                << place.x << ", " << place.z;
        }
        finishGame();
    }
}

}
