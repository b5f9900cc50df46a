/*
 * Startles frogs and looks at what they leave: a tile of their kind on a cell ahead, a dead enemy,
 * or nothing. `playFrog` sets the facing and kind of each f in the picture, and `startle` walks
 * the avatar onto the frog and waits until its leap is over. The last two tests leave the board
 * aside and look at the weights by which FrogManager draws a kind.
 */
#include "actors/ActorTest.h"
#include "actors/doors/KeyScript.h"
#include "actors/frog/FrogManager.h"
#include "board/treasure/Treasure.h"

#include <fmt/core.h>

namespace tv {

class Frogs : public ActorTest {
protected:
    // The finished legend goes into the scene as an argument of a second format call, which leaves
    // its single braces as they are.
    void playFrog(const std::vector<std::string>& picture, const char* facing = "East", const char* kind = "Tile_2")
    {
        play(picture,
            fmt::format(
                "f: {{keep: Frog, set: {{FrogScript: {{m_eFrogDirection: {}, m_eTileType: {}}}}}}}", facing, kind));
    }
    /// The frog sits in column 1 of the top row.
    void startle()
    {
        go(1, 0);
        wait(0.5f);
    }
    static std::string kindAt(int column, int row)
    {
        return tileAt(column, row) ? tileAt(column, row)->object().name() : "";
    }
};

TEST_F(Frogs, BecomeATileOnTheFirstCellAhead)
{
    // The number is the column where the tile must appear. In "S f 1 _" that is 2, although a tile
    // stands there already, but in "S f # _" it is 3, past the #.
    const std::pair<const char*, int> cases[] = {{"S f _ 1", 2}, {"S f 1 _", 2}, {"S f|_ 1", 2}, {"S f # _", 3},
        {"S f D _ K", 3}, {"S f B 1", 2}, {"S f f _", 2}};
    for (const auto& [row, column] : cases) {
        playFrog({row});
        startle();
        EXPECT_EQ(kindAt(column, 0), "Tile2") << row;
        // The K of one row is the only extra that may remain, so the frogs and the bomb must be
        // gone.
        EXPECT_EQ(count<SpawnedExtraScript>(), count<KeyTrigger>()) << row;
    }
}

TEST_F(Frogs, KillTheEnemyThatTheyLandOn)
{
    playFrog({"S f E"});
    startle();
    expectKills(1);
    EXPECT_TRUE(tileAt(2, 0));
}

TEST_F(Frogs, LeaveNoTileOnAKeyATreasureOrNothing)
{
    for (const char* row : {"S f K D", "S f T", "S f"}) {
        playFrog({row});
        const size_t prizes = count<KeyTrigger>() + count<TreasureTrigger>();
        startle();
        EXPECT_EQ(count<FrogScript>() + count<TileScript>(), 0u) << row;
        EXPECT_EQ(count<KeyTrigger>() + count<TreasureTrigger>(), prizes) << row;
    }
}

TEST_F(Frogs, BurstOnTheAvatar)
{
    playFrog({"S f _"});
    // Walking on to column 2 puts the avatar on the very cell that the frog faces.
    go(2, 0);
    wait(0.5f);
    EXPECT_EQ(count<FrogScript>() + count<TileScript>(), 0u);
    EXPECT_EQ(energy(), c_energy);
}

TEST_F(Frogs, TurnWithEachDigAndTheirLineRemoverWithThem)
{
    // The one dig at (0, 1) turns the frog from North to East, so its vertical remover lands at
    // (2, 0) as a horizontal one. On the second board nothing is dug, and South and vertical stay.
    playFrog({"S f _", "0 _ _"}, "North", "Tile_Ver");
    go(0, 1);
    go(0, 0);
    startle();
    EXPECT_EQ(kindAt(2, 0), "TileLineHorizontal");

    playFrog({"S f _", "_ _ _"}, "South", "Tile_Ver");
    startle();
    EXPECT_EQ(kindAt(1, 1), "TileLineVertical");
}

TEST_F(Frogs, DrawTheirKindByWeight)
{
    play({"S _"});
    std::map<FrogScript::TileType, int> draws;
    for (int i = 0; i < 7000; ++i)
        ++draws[FrogManager::Instance()->getRandomTileType()];
    // The margins are about four standard deviations: for 2000 hits in 7000 draws one deviation is
    // about 38, and 150 is allowed.
    EXPECT_NEAR(draws[FrogScript::TileType::Tile_1], 2000, 150);
    EXPECT_NEAR(draws[FrogScript::TileType::Tile_Energy], 1000, 120);
    EXPECT_NEAR(draws[FrogScript::TileType::Tile_Ver], 500, 90);
}

TEST(FrogData, AKindThatCannotBeDrawnDoesNotLoad)
{
    for (const char* rows : {"", "{m_eTileType: COUNT, m_fProbability: 1}"})
        EXPECT_THROW(
            playScene(fmt::format("objects: [{{FrogManager: {{m_arTileTypeProbabilities: [{}]}}}}]", rows)), DataError);
}

}
