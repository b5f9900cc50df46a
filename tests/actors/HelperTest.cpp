/*
 * Covers what digs, fights or places things on the player's behalf: bombs, earthquakes, moles and
 * the companion. The blast and mole tests step onto the object, wait, and read tiles, nodes and
 * extras around it. The companion tests replace the spawner's list through `playWithMeter`, so
 * that the extra to come is known. Their measure is the missing charge, which digs and chargers
 * bring down to 0 and which is full again once the extra is placed.
 */
#include "actors/ActorTest.h"
#include "actors/blasts/ShovelEffect.h"
#include "actors/companion/CompanionScript.h"
#include "actors/frog/FrogScript.h"
#include "actors/hazards/SpikeScript.h"
#include "actors/items/ItemExtras.h"
#include "actors/mole/Mole.h"
#include "actors/projectiles/ArrowScript.h"

#include <fmt/core.h>

namespace tv {

using Blasts = ActorTest;
using Moles = ActorTest;

TEST_F(Blasts, ABombClearsTilesAndEnemiesStartlesFrogsAndSparesSpikes)
{
    // The blast at (1, 1) reaches the cells around it, diagonals included, so the tiles at (0, 0),
    // (2, 0) and (2, 2) go while those in column 3 stay. The frog at (2, 1) leaps east and becomes
    // the tile at (3, 1).
    play({"2 E e 1", "S B f _", "_ ^ 1 1"},
        "f: {keep: Frog, set: {FrogScript: {m_eFrogDirection: East, m_eTileType: Tile_2}}}");
    go(1, 1);
    wait(2);
    EXPECT_TRUE(isWalkable(0, 0) && isWalkable(2, 0) && isWalkable(2, 2));
    EXPECT_TRUE(tileAt(3, 0) && tileAt(3, 2));
    EXPECT_EQ(energy(), c_energy + 2) << "the energy tile pays, the others cost nothing";
    expectKills(1);
    EXPECT_TRUE(tileAt(3, 1));
    EXPECT_EQ(count<SpikeScript>(), 1u);
}

TEST_F(Blasts, ABombLeavesTheFrogThatItUncovers)
{
    // Touchable at once, so that the blast would startle it if it looked again once the tile had gone.
    sharedAssets().define(
        "templates", Data::fromYaml("EagerFrog: {use: Frog, set: {Trigger/BoxCollider: {enabled: true}}}", "test"));
    play({"S B f"}, "f: {tile: Tile1, hides: EagerFrog}");
    go(1, 0);
    wait(1);
    EXPECT_EQ(count<FrogScript>(), 1u);
}

TEST_F(Blasts, AnEarthquakeReachesFiveCells)
{
    play({"S Q _ _ _ 1 1 1"});
    // A plain tap, because `go` could wait past the short time in which the shovels are out but
    // have not dug.
    tap(1, 0);
    ASSERT_TRUE(m_game->waitUntil([] { return count<ShovelEffect>() > 0; }));
    // Five cells from column 1 reach as far as column 6, so the tiles in 5 and 6 get a shovel each
    // and the one in 7 stays.
    EXPECT_EQ(count<ShovelEffect>(), 2u);
    EXPECT_FALSE(tileAt(5, 0) || isWalkable(5, 0)) << "spoken for, but not dug yet";
    wait(1);
    EXPECT_TRUE(isWalkable(5, 0) && isWalkable(6, 0) && tileAt(7, 0));
}

TEST_F(Blasts, ARiggedEarthquakeTakesTheFirstThreeTilesThatRemain)
{
    play({"1 1 1 1 1", "_ S q _ _"},
        "q: {keep: Earthquake, set: {EarthQuakeScript: {m_arRiggedTargets: [Cell_1_0, Cell_4_0, Cell_3_0, Cell_0_0, "
        "Cell_2_0]}}}");
    // Digs the first cell on the list beforehand. The quake must skip it and take the next three,
    // (4, 0), (3, 0) and (0, 0), which leaves (2, 0).
    go(1, 0);
    go(2, 1);
    wait(1);
    EXPECT_TRUE(isWalkable(0, 0) && isWalkable(3, 0) && isWalkable(4, 0));
    EXPECT_TRUE(tileAt(2, 0));
}

TEST_F(Moles, PreferATileThenAnEnemyThenSpikesAndHopThreeTimes)
{
    // From (1, 0) the mole takes the tile at (2, 0) rather than the enemy below it, then the enemy
    // at (3, 0) rather than the spikes at (2, 1), then the spikes at (4, 0). That was the third
    // hop, so the tile at (5, 0) stays.
    play({"S M 2 E ^ 1", "_ E ^ _ _ _"});
    go(1, 0);
    wait(3);
    EXPECT_TRUE(isWalkable(2, 0) && tileAt(5, 0));
    expectKills(1);
    ASSERT_EQ(count<SpikeScript>(), 1u);
    EXPECT_EQ(world().find<SpikeScript>()->v3Cell(), cell(2, 1));
    EXPECT_EQ(world().find<Mole>()->position(), cell(4, 0));
    wait(4);
    EXPECT_EQ(count<Mole>(), 0u);
}

TEST_F(Moles, NeverHopBack)
{
    play({"S M"});
    go(1, 0);
    wait(3);
    // Column 0 is the only cell to hop to. A hop back to column 1 would add a third entry.
    EXPECT_EQ(fieldOf(*world().find<Mole>(), "_lPositions").items().size(), 2u);
}

class Companion : public ActorTest {
protected:
    // An n in the row is a tile that spawns nothing by itself, so an extra that turns up comes
    // from the companion. `extras` is the inside of a YAML list.
    void playWithMeter(const std::string& row, const std::string& extras, int charges, uint64_t seed = 1)
    {
        play({row}, "n: {tile: Tile0, TileScript: {m_bSpawnNothingAtAll: true}}",
            fmt::format("CompanionMeter: {{active: true}}, CompanionScript: {{m_iMaxCharge: {}}}, RandomSpawner: "
                        "{{extras: [{}]}}",
                charges, extras),
            seed);
    }
    static int missingCharge() { return CompanionScript::Instance()->iMissingCharge(); }
};

TEST_F(Companion, FillsByDigsAndPlacesItsExtraInSlowedTime)
{
    // By weight alone the enemy would come up 90 times in 91, so getting the converter shows that
    // the companion passes enemies over.
    playWithMeter("S n n n", "{prefab: Enemy, probability: 0.9}, {prefab: Converter, probability: 0.01}", 2);
    go(1, 0);
    EXPECT_EQ(missingCharge(), 1);
    go(2, 0);
    EXPECT_EQ(timesHeard("IntuitionCharged"), 1);

    tap(3, 0);
    ASSERT_TRUE(m_game->waitUntil([] { return timing().timeScale == 0.5f; }));
    EXPECT_EQ(count<ConverterExtra>(), 0u);
    wait(0.5f);
    EXPECT_EQ(timing().timeScale, 1);
    ASSERT_EQ(count<ConverterExtra>(), 1u);
    EXPECT_EQ(world().find<ConverterExtra>()->v3Cell(), cell(3, 0));
    EXPECT_EQ(missingCharge(), 2);
}

TEST_F(Companion, PucksAndArrowsFaceAsTheirIconDid)
{
    std::set<std::pair<long, long>> seen;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        const bool isPuck = seed % 2 == 0;
        playWithMeter("S n n", fmt::format("{{prefab: {}, probability: 0.1}}", isPuck ? "Puck" : "Arrow"), 1, seed);
        go(1, 0);
        // Read before the next dig, which places the extra that the icon announces.
        const Vec3 onScreen = objectNamed("NextExtra").localRotation() * c_up;
        go(2, 0);
        wait(0.3f);
        const Vec3 facing = objectNamed(isPuck ? "Pointer" : "Arrow").forward();
        // The icon's y on the screen corresponds to z on the board.
        EXPECT_LT(distance(facing, Vec3(onScreen.x, 0, onScreen.y)), 0.01f) << "seed " << seed;
        // Rounding makes 0.9999 and 1 the same direction, so noise cannot swell the set.
        seen.emplace(std::lround(facing.x), std::lround(facing.z));
    }
    EXPECT_GT(seen.size(), 2u);
}

TEST_F(Companion, AChargerFillsTheMeterAndStaysWhenItCannot)
{
    playWithMeter("S * *", "{prefab: Bomb, probability: 0.1}", 5);
    // The first charger fills all five charges at once. The second finds the meter full and stays.
    go(2, 0);
    EXPECT_EQ(missingCharge(), 0);
    EXPECT_EQ(count<CompanionChargerExtra>(), 1u);

    play({"S *"});
    EXPECT_FALSE(CompanionScript::Instance());
    go(1, 0);
    EXPECT_EQ(count<CompanionChargerExtra>(), 1u);
}

}
