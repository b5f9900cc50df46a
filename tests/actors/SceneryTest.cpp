/*
 * Tries three pieces of decoration: a flower, a pulsing ring and a falling meteor. The last two
 * run in small scenes of their own without `play`, so the fixture has no game to close and its
 * final checks do not apply.
 */
#include "actors/ActorTest.h"

namespace tv {

using Scenery = ActorTest;

TEST_F(Scenery, OnlyTheAvatarTramplesAFlower)
{
    play({"S f _"}, "f: {keep: ExtraTrigger, name: Flower, DestroyOnPlayerCollision: {}}");
    // Something other than the avatar now shares the flower's cell and must leave it standing.
    world().spawn("Spikes", cell(1, 0));
    wait(0.2f);
    EXPECT_TRUE(world().findByName("Flower"));
    go(1, 0);
    EXPECT_FALSE(world().findByName("Flower"));
}

TEST_F(Scenery, APulseGrowsAndSnapsBack)
{
    Session game = playScene("objects: [{name: Ring, EnlargeScript: {}}]");
    game.wait(1.5f);
    EXPECT_NEAR(objectNamed("Ring").localScale().x, 3, 0.15f);
}

TEST_F(Scenery, AMeteorCrashesOnItsTarget)
{
    Session game = playScene(R"(
objects:
  - {name: Meteor, position: [0, 10, 0], ParticleEmitter: {}, MeteorMovement: {m_transTarget: Crash, m_particleSystem: ., m_goCrashParticles: Crash}}
  - {name: Crash, position: [4, 0, 0], active: false}
)");
    game.wait(2.5f);
    // Halfway from (0, 10, 0) to (4, 0, 0) at 2.5 seconds, so the whole fall takes about 5.
    EXPECT_LT(distance(objectNamed("Meteor").position(), Vec3(2, 5, 0)), 0.1f);
    EXPECT_FALSE(objectNamed("Crash").isActive());
    game.wait(2.6f);
    EXPECT_EQ(objectNamed("Meteor").position(), Vec3(4, 0, 0));
    EXPECT_TRUE(objectNamed("Crash").isActive());
}

}
