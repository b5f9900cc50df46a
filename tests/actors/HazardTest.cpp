/*
 * Walks the avatar through short hand-drawn rows to see what enemies, spikes and saws cost, and
 * how keys and doors find each other. Energy is compared with the starting amount, kills by event
 * and sound, and a door's state by whether its cell has a node to walk on. `Hazards` and `Doors`
 * are one fixture under two names, which sorts the tests into two suites.
 */
#include "actors/ActorTest.h"
#include "actors/doors/DoorScript.h"
#include "actors/doors/KeyScript.h"
#include "actors/hazards/Enemy.h"
#include "actors/hazards/MovingTrap.h"
#include "actors/hazards/SpikeScript.h"
#include "actors/items/ItemExtras.h"
#include "board/state/GameManager.h"

namespace tv {

using Hazards = ActorTest;
using Doors = ActorTest;

TEST_F(Hazards, AFightCostsEnergyAndKillsOnce)
{
    play({"S E _"});
    // Read before the fight, because the enemy is gone afterwards.
    const int cost = world().find<Enemy>()->m_iEnergyCost;
    go(2, 0);
    EXPECT_EQ(energy(), c_energy - cost);
    expectKills(1);
    EXPECT_TRUE(isWalkable(1, 0));
}

TEST_F(Hazards, TwoKillersInOneFrameMakeOneKill)
{
    play({"S E"});
    const Handle<Enemy> enemy = world().find<Enemy>();
    // No frame passes between the two calls, so the second meets an enemy that has already been
    // killed. Were it counted again, there would be two events, two sounds and two poofs.
    enemy->Remove(false);
    enemy->destroyExternally();
    expectKills(1);
    const auto isPoof = [](const Handle<Object>& object) { return object->name() == "EnemyPoof"; };
    EXPECT_EQ(std::ranges::count_if(world().roots(), isPoof), 1);
}

TEST_F(Hazards, AnEnemyThatCannotBePaidForStays)
{
    play({"S E _"});
    ActionPointsManager::Instance()->SetAPTo(1);
    // The avatar is set straight onto the enemy's cell, without a walk. The single point left does
    // not cover the fight, so both the point and the enemy must stay.
    AStarAI::Instance()->object().setPosition(cell(1, 0));
    wait(0.2f);
    EXPECT_TRUE(m_game->showsText("Not enough energy"));
    EXPECT_EQ(energy(), 1);
    EXPECT_EQ(count<Enemy>(), 1u);
}

TEST_F(Hazards, TheConverterTurnsOneFightIntoEnergy)
{
    play({"S C C E E"});
    const int cost = world().find<Enemy>()->m_iEnergyCost;
    go(2, 0);
    EXPECT_EQ(count<ConverterExtra>(), 1u) << "the second one waits until the first is spent";
    EXPECT_TRUE(world().findByName("EnergySwords"));

    // With the converter the first fight pays its cost instead of taking it: 6 becomes 6 + cost.
    // The next fight finds the converter spent and brings the energy back to 6.
    go(3, 0);
    EXPECT_TRUE(m_game->showsText("Green Hammer"));
    EXPECT_FALSE(world().findByName("EnergySwords"));
    wait(2);
    EXPECT_EQ(energy(), c_energy + cost);

    go(4, 0);
    EXPECT_EQ(energy(), c_energy);
    expectKills(2);
}

TEST_F(Hazards, SpikesStayAndCostAPointAtEachEntry)
{
    // The way there and back crosses column 1 twice, so 6 points become 4.
    play({"S ^ _"});
    go(2, 0);
    go(0, 0);
    EXPECT_EQ(energy(), c_energy - 2);
    EXPECT_EQ(timesHeard("Ouch"), 2);
    EXPECT_EQ(fieldOf(*objectNamed("Bed").components().front(), "mesh").asText(), "BloodySpikeBed");
}

TEST_F(Hazards, AMovingTrapShuttlesKillsEnemiesAndHurtsAtEachMeeting)
{
    play({"m _ _ E", "_ S _ _"}, "m: {keep: MovingTrap, set: {End: {position: [3, 0, 0]}}}");
    const Handle<MovingTrapScript> saw = world().find<MovingTrapScript>();
    const auto reaches = [&](int column) {
        // The saw moves on from frame to frame and need not stop exactly on the centre, hence the
        // tolerance.
        return m_game->waitUntil([&] { return distance(saw->position(), cell(column, 0)) < 0.15f; });
    };
    ASSERT_TRUE(reaches(3));
    expectKills(1);
    EXPECT_EQ(energy(), c_energy);

    // From column 3 the saw passes column 1 on its way to 0 and again on its way back to 3: two
    // meetings, two points.
    go(1, 0);
    ASSERT_TRUE(reaches(0));
    ASSERT_TRUE(reaches(3));
    EXPECT_EQ(energy(), c_energy - 2);
    // Takes the avatar off the track before the long closing wait, in which the saw goes on
    // running.
    go(1, 1);
}

TEST_F(Doors, AKeyFliesToItsDoorAndOpensIt)
{
    play({"S K _ D _"});
    EXPECT_FALSE(isWalkable(3, 0));
    // A plain tap, since `go` would wait on and miss the pause and the flight.
    tap(1, 0);
    ASSERT_TRUE(m_game->waitUntil([] { return GameManager::Instance()->bIsPaused(); }));
    ASSERT_TRUE(m_game->waitUntil([] { return isWalkable(3, 0); }, 0.5f));
    // The cell opens at the moment when the key's model is over the door, while the KeyScript
    // still exists.
    EXPECT_EQ(flat(world().find<KeyScript>()->m_transModel->position()), cell(3, 0));
    wait(2.5f);
    EXPECT_EQ(count<KeyScript>(), 0u);
    EXPECT_EQ(timesHeard("UnlockDoor"), 1);

    go(4, 0);
    EXPECT_LT(distance(AStarAI::Instance()->position(), cell(4, 0)), 0.2f);
    world().find<DoorScript>()->toggle();
    EXPECT_FALSE(isWalkable(3, 0));
}

TEST_F(Doors, AGroupOpensSomeAndDealsTheRestToItsKeys)
{
    std::set<std::string> opened;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        play({"D D D", "K S K"}, "", "", seed);
        const std::vector<Handle<KeyScript>> keys = world().findAll<KeyScript>();
        for (const Handle<DoorScript>& door : world().findAll<DoorScript>()) {
            const bool isOpen = door->m_eDoorState == DoorScript::DoorState::Open;
            // An open door must have no key and a closed one exactly one. With two keys for three
            // doors, at least one door therefore starts open.
            EXPECT_EQ(
                std::ranges::count(keys, door, [](const auto& key) { return key->m_doorScript; }), isOpen ? 0 : 1);
            if (isOpen)
                opened.insert(door->object().name());
        }
    }
    // If each seed opened the same single door, the set would hold just one name.
    EXPECT_GT(opened.size(), 1u);
}

TEST_F(Doors, TooManyToOpenOpensAllAndAKeyWithoutADoorOnlyWarns)
{
    play({"S K D D"}, "", "DoorGroup: {iOpenDoorsAtBeginning: 5}");
    EXPECT_TRUE(isWalkable(2, 0) && isWalkable(3, 0));
    go(1, 0);
    EXPECT_FALSE(GameManager::Instance()->bIsPaused());
    // ElementsAre wants exactly one complaint, so a second warning would fail here too.
    EXPECT_THAT(takeComplaints(), testing::ElementsAre(testing::HasSubstr("has no door")));
}

}
