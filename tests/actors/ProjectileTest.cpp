/*
 * Sends pucks and arrows along a row and checks what they break, what they spare and whether their
 * own cell can be walked on afterwards. `launch` follows a puck until it pops and returns how far
 * it came, which tells a bounce from a pass. `shoot` waits until the arrow is gone and checks that
 * its cell was closed before and is open after.
 */
#include "actors/ActorTest.h"
#include "actors/hazards/SpikeScript.h"
#include "actors/projectiles/ArrowScript.h"

namespace tv {

class Pucks : public ActorTest {
protected:
    /// Steps onto the puck in column 1 and returns the largest x that it reaches before it pops.
    float launch()
    {
        const Handle<PuckOfDeath> puck = world().find<PuckOfDeath>();
        float furthest = puck->position().x;
        tap(1, 0);
        EXPECT_TRUE(m_game->waitUntil([&] {
            // The handle turns null once the puck is destroyed, so it is tested first and the last
            // known maximum is kept.
            furthest = puck ? std::max(furthest, puck->position().x) : furthest;
            return !puck;
        }));
        EXPECT_EQ(timesHeard("PuckPop"), 1);
        return furthest;
    }
};

TEST_F(Pucks, TurnClockwiseWithEachDigButNotWithOtherRemovals)
{
    play({"0 0 0", "_ S P"});
    const Handle<PuckScript> puck = world().find<PuckScript>();
    go(1, 0);
    EXPECT_EQ(fieldOf(*puck, "m_eDirection").asText(), "Backward");
    // This removal is no dig. If it turned the puck as well, the last direction would be a quarter
    // turn past Left.
    tileAt(2, 0)->smash();
    go(0, 0);
    EXPECT_EQ(fieldOf(*puck, "m_eDirection").asText(), "Left");
}

TEST_F(Pucks, SlideOnThroughATileAndPopAtTheSecondHit)
{
    // The tile in column 2 is the first hit and the enemy in column 3 the second, so the tile in
    // column 4 is never reached.
    play({"S P 2 E 1"});
    launch();
    EXPECT_TRUE(isWalkable(2, 0) && tileAt(4, 0));
    expectKills(1);
    EXPECT_EQ(energy(), c_energy);
}

TEST_F(Pucks, SpareTheEnemyThatTheyUncover)
{
    // The first hit uncovers the enemy and the second is the tile behind it, so the puck passes
    // over the enemy unharmed.
    play({"S P x 1"}, "x: {tile: Tile1, hides: Enemy}");
    launch();
    expectKills(0);
    EXPECT_TRUE(isWalkable(3, 0));
}

TEST_F(Pucks, BounceOffTheEnemyOrSpikesThatTheyDestroy)
{
    for (const char* row : {"S P _ E 1", "S P _ ^ 1"}) {
        play({row});
        // Staying short of the centre of column 3 shows that the puck turned back there.
        EXPECT_LT(launch(), cell(3, 0).x) << row;
        EXPECT_EQ(count<SpawnedExtraScript>(), 0u) << row;
    }
}

TEST_F(Pucks, BreakAnInnerWallButNotTheBoardsEdge)
{
    play({"S P _|_"});
    EXPECT_LT(launch(), cell(3, 0).x + 0.5f);
    EXPECT_FALSE(world().findByName("RightOf_2_0"));
    // One crumble for the inner wall. A second would mean that the board's edge had broken too.
    EXPECT_EQ(timesHeard("WallCrumble"), 1);
}

TEST_F(Pucks, GiveTheCellOfAnUnshotArrowBack)
{
    play({"S P _ A _"});
    launch();
    EXPECT_EQ(timesHeard("ShootBow"), 0);
    EXPECT_TRUE(isWalkable(3, 0));
}

class Arrows : public ActorTest {
protected:
    void shoot(const std::string& row)
    {
        play({row}, "k: {keep: ArrowRight}");
        EXPECT_FALSE(isWalkable(0, 0)) << row;
        EXPECT_TRUE(m_game->waitUntil([] { return count<ArrowScript>() == 0; }, 2)) << row;
        EXPECT_TRUE(isWalkable(0, 0)) << row;
        EXPECT_TRUE(world().findByName("ArrowSplinters")) << row;
    }
};

TEST_F(Arrows, StopAtTheFirstThingInLine)
{
    shoot("A _ 2 1 S");
    EXPECT_TRUE(isWalkable(2, 0) && tileAt(3, 0));

    // The arrow passes the spikes and stops at the first enemy, so the second one lives.
    shoot("k ^ E E S");
    expectKills(1);
    EXPECT_EQ(count<SpikeScript>(), 1u) << "it flies over spikes";

    shoot("A _ S 1");
    EXPECT_EQ(energy(), c_energy - 1);
    EXPECT_TRUE(tileAt(3, 0));
}

TEST_F(Arrows, BreakOnlyAWallWithGroundBehindIt)
{
    // The wall uses up the arrow, so the enemy right behind it survives.
    shoot("A _|E S");
    EXPECT_FALSE(world().findByName("RightOf_1_0"));
    expectKills(0);

    shoot("A _ # S");
    EXPECT_EQ(timesHeard("WallCrumble"), 0);
    EXPECT_EQ(energy(), c_energy);
}

}
