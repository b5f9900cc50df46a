/*
 * Has birds carry tiles about and checks that tiles, nodes and extras still agree however the
 * carry ends: on free ground, on a tile, an extra or the avatar, or cut short. `sendBirdTo`
 * narrows the choice to one tile and one cell, which takes chance out of the route. A test then
 * either waits for `awaitEndOfCarry` or steps in at a chosen point of the flight. The shuffler's
 * list of objects tells whether a carry is still going on.
 */
#include "actors/ActorTest.h"
#include "actors/shuffler/BirdScript.h"
#include "core/tweens/TransformTweens.h"
#include "platform/physics/Collider.h"

namespace tv {

class Birds : public ActorTest {
protected:
    /// Sends a bird for the tile in the top left corner, leaving it no other choice of tile or cell.
    Handle<TileScript> sendBirdTo(int column, int row)
    {
        GridBuilder& board = *GridBuilder::Instance();
        const Handle<TileScript> tile = tileAt(0, 0);
        // For the draw the board lists just the one tile, and the full list is kept aside.
        GridBuilder::Objects others = std::exchange(board.RemainingTiles(), {tile->object()});
        // The carried tile is left out of what is put back, since the shuffler itself decides
        // whether it is still listed.
        std::erase(others, Handle(tile->object()));
        board.lReachablePositions({cell(column, row)});
        Shuffler::Instance()->startShuffler();
        std::ranges::copy(others, std::back_inserter(board.RemainingTiles()));
        return tile;
    }
    void awaitEndOfCarry()
    {
        EXPECT_TRUE(m_game->waitUntil([] { return Shuffler::Instance()->lShuffleObjects().empty(); }));
        m_game->frames(2);
    }
};

TEST_F(Birds, AreCalledByTheExtraAndAvoidTreasuresKeysAndDoors)
{
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        play({"S b 1", "T K D"}, "b: {spawn: ShufflerExtra}", "", seed);
        go(1, 0);
        ASSERT_EQ(Shuffler::Instance()->lShuffleObjects().size(), 1u);
        // The other cells hold the tile to be moved, the treasure, the key and the door, so (0, 0)
        // and (1, 0) are the only proper targets.
        EXPECT_THAT(Shuffler::Instance()->lShuffleObjects()[0]->v3TargetPos(), testing::AnyOf(cell(0, 0), cell(1, 0)));
    }
}

TEST_F(Birds, MoveATileThatCanThenBeDug)
{
    play({"1 S _"});
    const Handle<TileScript> tile = sendBirdTo(2, 0);
    // Noted before the flight, to show that the carry gives the collider its old size back.
    const Vec3 size = tile->object().get<BoxCollider>()->size();
    awaitEndOfCarry();
    EXPECT_TRUE(isWalkable(0, 0) && tileAt(2, 0) == tile);
    EXPECT_LT(distance(tile->object().get<BoxCollider>()->size(), size), 1e-5f);
    go(2, 0);
    EXPECT_TRUE(isWalkable(2, 0));
}

TEST_F(Birds, ATileDroppedOnTheAvatarCostsOnePointAndBreaks)
{
    play({"2 S"});
    const Handle<TileScript> tile = sendBirdTo(1, 0);
    awaitEndOfCarry();
    EXPECT_EQ(energy(), c_energy - 1);
    // The handle is null once the tile has broken.
    EXPECT_TRUE(!tile && isWalkable(1, 0));
}

TEST_F(Birds, ATileDroppedOnATileBreaksBoth)
{
    play({"1 S 2 1"});
    sendBirdTo(2, 0);
    awaitEndOfCarry();
    EXPECT_TRUE(isWalkable(2, 0) && tileAt(3, 0));
}

TEST_F(Birds, ADroppedTileFlattensWhatStandsOnItsCellOnly)
{
    // Each row has two of a kind side by side. The one in column 2 must go and its neighbour in
    // column 3 must stay.
    for (const char* row : {"1 S E E", "1 S ^ ^", "1 S B B", "1 S f f", "1 S P P"}) {
        play({row}, "f: {spawn: Frog}");
        sendBirdTo(2, 0);
        awaitEndOfCarry();
        EXPECT_TRUE(tileAt(2, 0)) << row;
        ASSERT_EQ(count<SpawnedExtraScript>(), 1u) << row;
        EXPECT_EQ(world().find<SpawnedExtraScript>()->v3Cell(), cell(3, 0)) << row;
    }
}

TEST_F(Birds, ATileThatLandsOnADigInProgressKeepsItsCellClosed)
{
    play({"1 S 0"});
    const Handle<TileScript> tile = sendBirdTo(2, 0);
    // Once x matches, the tile hangs over its target, and the height picks the moment shortly
    // before it lands. The lower tile's dig then starts in time to be interrupted.
    ASSERT_TRUE(m_game->waitUntil([&] { return tile->position().x == cell(2, 0).x && tile->position().y < 1.5f; }));
    tileAt(2, 0)->InvokeClicked();
    awaitEndOfCarry();
    // Leaves time for the dig to finish, which must not open the cell under the new tile.
    wait(0.5f);
    EXPECT_TRUE(tileAt(2, 0) == tile && !isWalkable(2, 0));
}

TEST_F(Birds, ATileThatFlattensAnExtraAndThenBreaksLeavesTheCellOpen)
{
    play({"1 S B"});
    const Handle<TileScript> tile = sendBirdTo(2, 0);
    // The cell closes when the carried tile claims it. Breaking the tile right then must open it
    // again, although the bomb that stood there is gone.
    ASSERT_TRUE(m_game->waitUntil([] { return !isWalkable(2, 0); }));
    tile->hitPlayerFromAbove();
    EXPECT_TRUE(isWalkable(2, 0));
}

TEST_F(Birds, ATileThatLandsOnOneThatAnotherBirdIsComingForTakesItsPlace)
{
    play({"1 S 2 _"});
    const Handle<TileScript> tile = sendBirdTo(2, 0);
    ASSERT_TRUE(m_game->waitUntil([&] { return tile->position().x == cell(2, 0).x && tile->position().y < 1; }));
    GridBuilder::Instance()->lReachablePositions({cell(3, 0)});
    // The second bird comes for the tile in column 2, on which the first tile is about to land.
    // That tile is lost, so nothing arrives in column 3 and its cell stays open.
    Shuffler::Instance()->startShuffler();
    awaitEndOfCarry();
    EXPECT_TRUE(tileAt(2, 0) == tile && isWalkable(3, 0));
}

TEST_F(Birds, ACarriedTileSurvivesALineRemover)
{
    play({"1 _ _ _", "S _ 2 h"});
    const Handle<TileScript> tile = sendBirdTo(1, 1);
    // Held just above the ground, where the line's ray meets it, until the line has struck.
    ASSERT_TRUE(m_game->waitUntil([&] { return tile->position().x == cell(1, 1).x && tile->position().y < 1; }));
    // Without the pause the tween would go on moving the tile out of the line's way.
    tile->object().get<TweenPosition>()->pause();
    tile->object().setPosition(cell(1, 1) + c_up * 0.3f);
    tileAt(3, 1)->smash();
    wait(0.5f);
    // The open cell at (2, 1) proves that the line did run, so the tile's survival means
    // something.
    ASSERT_TRUE(tile && isWalkable(2, 1));
    tile->object().get<TweenPosition>()->play();
    awaitEndOfCarry();
    EXPECT_TRUE(tileAt(1, 1) == tile);
}

TEST_F(Birds, LeaveWhenThereIsNothingToDo)
{
    play({"S _"});
    Shuffler::Instance()->startShuffler();

    play({"1 S"});
    // The only target is the tile's own cell. No carry may begin, and the collider must still be
    // on.
    const Handle<TileScript> unmoved = sendBirdTo(0, 0);
    EXPECT_TRUE(tileAt(0, 0) == unmoved && unmoved->object().get<Collider>()->isEnabled());

    play({"1 S _"});
    // The tile is destroyed with the bird already on its way. The carry must still end, and both
    // cells must be open.
    sendBirdTo(2, 0)->smash();
    awaitEndOfCarry();
    EXPECT_TRUE(isWalkable(0, 0) && isWalkable(2, 0));
}

}
