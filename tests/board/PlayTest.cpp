/*
 * Plays small drawn levels and checks what the player meets: path search, walking and digging,
 * tiles that set each other off, energy, treasures and exit, scripted commands, and the bot that
 * plays by itself. A level is drawn as rows of characters, input goes in as taps on cells or as
 * single presses and releases, and the outcome is read from the global managers. Those managers
 * belong to the level that is running, so a loop builds a new level for each case. Many tests end
 * by checking that nothing was complained about, so a new warning in the game can fail them too.
 */
#include "board/extras/RandomSpawner.h"
#include "board/grid/Positions.h"
#include "board/tiles/TileScript.h"
#include "board/treasure/TreasureManager.h"
#include "drive/Bot.h"
#include "platform/data/Template.h"
#include "platform/input/Input.h"
#include "support/Level.h"
#include "view/camera/CameraManager.h"

namespace tv {
namespace {
    using testing::ElementsAre;
    using testing::IsEmpty;
    using State = GameManager::GameState;

    TilePathfinding::Path pathTo(int column, int row)
    {
        // The path starts with the avatar's own cell, so a path to where it stands has one entry.
        return TilePathfinding::Instance()->lStartGetPath(cell(column, row));
    }
    TileScript& tileAt(int column, int row)
    {
        // The cell must still hold a tile: the result of the search is dereferenced unchecked.
        return *findAt(board().RemainingTiles(), cell(column, row))->get<TileScript>();
    }
    // Adds the component with its default penalty. The cell must be open, since the node is
    // dereferenced unchecked.
    void penalise(int column, int row) { nodeAt(cell(column, row))->add<PenaltyComponent>(); }

    std::ptrdiff_t countNamed(std::string_view name)
    {
        // Compares whole names, over nested objects as well as roots.
        return std::ranges::count(
            world().allObjects(), name, [](const Handle<Object>& object) { return object->name(); });
    }

    TEST(PathSearch, GoesRoundWallsAndPenalties)
    {
        // The dash lies under the middle column and closes the way between (1, 1) and (1, 2). That
        // is why the path to (1, 2) leads down the left side.
        DrawnLevel level({.rows = {"_ _ _", "S _ _", "  -", "_ _ _"}});
        EXPECT_THAT(pathTo(0, 1), ElementsAre(cell(0, 1)));
        EXPECT_THAT(pathTo(2, 1), ElementsAre(cell(0, 1), cell(1, 1), cell(2, 1)));
        EXPECT_THAT(pathTo(1, 2), ElementsAre(cell(0, 1), cell(0, 2), cell(1, 2)));

        // With the two upper cells of the middle column penalised, the five cells through the
        // bottom row beat the direct three.
        penalise(1, 1);
        penalise(1, 0);
        EXPECT_THAT(pathTo(2, 1), ElementsAre(cell(0, 1), cell(0, 2), cell(1, 2), cell(2, 2), cell(2, 1)));
        // Now the middle column is penalised in each row. No way round is left, and the shortest
        // path wins again.
        penalise(1, 2);
        EXPECT_EQ(pathTo(2, 1).size(), 3u) << "a penalty is paid when there is no way round";
    }

    TEST(PathSearch, TakesALongWayRoundAnExtra)
    {
        // The walls keep the columns apart in the middle rows, so the bottom row is the only other
        // link. The search prefers its eight steps to the two that lead over the extra.
        DrawnLevel level({.rows = {"S c _", "_|_|_", "_|_|_", "_ _ _"}, .legend = "c: {spawn: Converter}"});
        EXPECT_THAT(pathTo(2, 0),
            ElementsAre(cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3), cell(1, 3), cell(2, 3), cell(2, 2), cell(2, 1),
                cell(2, 0)));
    }

    TEST(PathSearch, ChoosesTheSideOfATile)
    {
        // The tile is at (1, 0) and the avatar at (0, 1), so the sides to choose from are (0, 0)
        // and (1, 1). The path ends on the side chosen and leaves out the tile itself.
        const std::pair<std::vector<std::string>, Vec2> cases[] = {
            {{"_ 1", "S _"}, {0, 0}}, // Of two equal sides, the one with the older node.
            {{"_|1", "S _"}, {1, 1}}, // Not from behind a wall,
            {{"_|1", "S 1"}, {0, 0}}, // unless there is no other side.
            {{"_ 1 _", "S 1 1"}, {0, 0}}, // Not from where the avatar cannot come.
        };
        for (const auto& [rows, side] : cases) {
            DrawnLevel level({.rows = rows});
            EXPECT_THAT(pathTo(1, 0), ElementsAre(cell(0, 1), board().v3CellCenter(side))) << rows[0] << '/' << rows[1];
        }
    }

    TEST(PathSearch, AStepThatIsOpenOneWayOnlyGivesNoPath)
    {
        // A ray does not hit the tile that it starts inside: the flood leaves this cell, but the trace cannot enter it.
        DrawnLevel level({.rows = {"S _ a"}, .legend = "a: [_, {object: Tile1}]"});
        // No part of the way is returned either, although the cell before the tile can be reached.
        EXPECT_THAT(pathTo(2, 0), IsEmpty());
    }

    TEST(Walking, DigsForTheTilesCost)
    {
        // A level starts with 6 energy here, so the numbered tiles cost 0, 1 and 2, while the
        // energy tile ends up giving 2.
        for (const auto& [tile, left] : {std::pair {"0", 6}, {"1", 5}, {"2", 4}, {"e", 8}}) {
            DrawnLevel level({.rows = {std::string("S _ ") + tile}});
            // The first tap walks up to the tile and digs it, but the avatar stays beside it. It
            // takes the second tap to enter the cell.
            level.go(2, 0);
            EXPECT_EQ(energy(), left);
            EXPECT_EQ(avatarCell(), cell(1, 0));
            EXPECT_TRUE(GameManager::Instance()->bDidSomethingInLevel());
            level.go(2, 0);
            EXPECT_EQ(avatarCell(), cell(2, 0));
            EXPECT_FALSE(objectNamed("MarkerLook").isActive());
            EXPECT_THAT(level.complaints(), IsEmpty());
        }
    }

    TEST(Walking, SaysWhyItRefuses)
    {
        const struct {
            const char* row;
            const char* reason;
        } cases[] = {
            {"S 1 1 .", "Path is blocked"},
            {"S|_ 1 _", "Path is blocked"},
            {"S _|1 .", "Wall"},
            {"S _ 2 .", "Not enough energy"},
            {"S _ a .", "Not enough energy"},
        };
        for (const auto& [row, reason] : cases) {
            // One energy pays for tile 1, so the first three rows can fail only for their walls or
            // blocked ways, not for the cost.
            DrawnLevel level({.rows = {row}, .legend = "a: {spawn: Enemy}", .energy = 1});
            level.go(2, 0);
            EXPECT_TRUE(level.showsText(reason)) << row;
            // The last sound heard must have played just once, so a refusal may not repeat its
            // sound frame after frame.
            EXPECT_EQ(std::ranges::count(level.sounds, level.sounds.back()), 1) << row;
            EXPECT_EQ(energy(), 1) << row;
            EXPECT_NE(avatarCell(), cell(2, 0)) << row;
            EXPECT_FALSE(objectNamed("MarkerLook").isActive()) << row;
        }
    }

    TEST(Walking, ATapWithoutAPathEndsTheWalk)
    {
        DrawnLevel level({.rows = {"1 1 S _ _"}});
        // The ten frames leave the avatar still on its way to (4, 0) when the second tap comes.
        // Cell (0, 0) lies behind another tile and has no open side.
        level.tapCell(4, 0);
        level.frames(10);
        level.go(0, 0);
        EXPECT_NE(avatarCell(), cell(4, 0));
        EXPECT_FALSE(objectNamed("MarkerLook").isActive());
    }

    TEST(Walking, NothingIsPaidForATileThatGoesMeanwhile)
    {
        for (const bool carriedOff : {false, true}) {
            DrawnLevel level({.rows = {"S _ _ 2"}});
            level.tapCell(3, 0);
            // The tile goes out of play in two ways while the avatar walks towards it: made
            // indestructible for a time, or smashed by something else.
            carriedOff ? tileAt(3, 0).bTempIndestructible(true) : tileAt(3, 0).smash();
            level.wait(2);
            EXPECT_EQ(avatarCell(), cell(2, 0));
            // The full starting energy: digging the 2 would have left 4.
            EXPECT_EQ(energy(), 6);
            EXPECT_THAT(level.complaints(), IsEmpty());
        }
    }

    TEST(Walking, TakesOnlyShortTapsWhileUnpaused)
    {
        // A slide this slow never becomes a camera drag, so only its length tells a tap from a slide.
        constexpr float c_slowSlideStep = 0.5f;
        // The longest slide that still counts as a tap is 32 pixels; one pixel more and it does
        // not.
        for (const auto& [slide, isTap] : {std::pair(32.0f, true), std::pair(33.0f, false)}) {
            DrawnLevel level({.rows = {"S _"}});
            const Vec2 pixel = level.pixelOf(cell(1, 0).x, 0);
            level.press(pixel + Vec2(0, slide));
            // The finger slides back to end exactly on the cell, so both cases release at the same
            // spot and differ in length alone. Steps of 0.5 are exact in binary, so the last one
            // lands on 0.
            for (float left = slide - c_slowSlideStep; left >= 0; left -= c_slowSlideStep)
                level.move(pixel + Vec2(0, left));
            ASSERT_FALSE(CameraManager::Instance()->BDragging());
            level.release();
            EXPECT_EQ(AStarAI::Instance()->bIsWalking(), isTap) << slide;
        }

        // A tap made while paused must not be kept for later either: the walk below starts from a
        // new tap.
        DrawnLevel level({.rows = {"S _"}});
        GameManager::Instance()->pause();
        level.go(1, 0);
        EXPECT_EQ(avatarCell(), cell(0, 0));
        GameManager::Instance()->unpause();
        level.go(1, 0);
        EXPECT_EQ(avatarCell(), cell(1, 0));
    }

    TEST(Walking, TapsOnlyWithAPressThatItSaw)
    {
        // A speech pauses the game and a press closes it: that press came while paused, so its release taps nothing,
        // whatever became of the press before it. Each row ends that earlier press without a tap.
        const struct {
            const char* name;
            std::function<void(DrawnLevel&, Vec2)> endEarlierPress;
            /// Where the closing press lands: near (0, 0), or on the board.
            bool inCorner = false;
        } cases[] = {
            {"released while paused",
                [](DrawnLevel& level, Vec2 at) {
                    level.press(at);
                    GameManager::Instance()->pause();
                    level.release();
                }},
            {"released while disabled",
                [](DrawnLevel& level, Vec2 at) {
                    level.press(at);
                    GameManager::Instance()->disableGame();
                    level.release();
                    GameManager::Instance()->enableGame();
                }},
            {"released with two fingers down",
                [](DrawnLevel& level, Vec2 at) {
                    level.press(at);
                    level.press(at + Vec2(100, 150), 1);
                    // A failed ASSERT in here leaves the lambda only, and the rest of the case
                    // still runs.
                    ASSERT_EQ(input().touches().size(), 2u);
                    level.release();
                    level.release(1);
                }},
            {"released during a drag",
                [](DrawnLevel& level, Vec2 at) {
                    level.press(at);
                    // Ten moves of 15 pixels add up to 150, far beyond the length of a tap.
                    for (int step = 1; step <= 10; ++step)
                        level.move(at + Vec2(0, 15.0f * step));
                    ASSERT_TRUE(CameraManager::Instance()->BDragging());
                    level.release();
                    level.wait(1);
                }},
            {"none, closed near the corner", [](DrawnLevel&, Vec2) {}, true},
        };
        for (const auto& [name, endEarlierPress, inCorner] : cases) {
            // Pip stands in the far corner, so that the board fills the screen's corner near (0, 0) too.
            DrawnLevel level({.rows = {"_ _ _ _ S", "_ _ _ _ _", "_ _ _ _ _", "_ _ _ _ _"}});
            // A press position left at (0, 0) would be about 11 pixels from (8, 8), within the
            // length of a tap. This case would show it if such a value were taken for a real
            // press.
            const Vec2 at = inCorner ? Vec2(8, 8) : level.pixelOf(cell(2, 0).x, cell(2, 0).z);
            endEarlierPress(level, at);
            // The order matters: the press falls into the pause and its release comes after it, so
            // the board sees the release without the press.
            GameManager::Instance()->pause();
            level.press(at);
            GameManager::Instance()->unpause();
            level.release();
            EXPECT_FALSE(AStarAI::Instance()->bIsWalking()) << name;
            EXPECT_THAT(level.complaints(), IsEmpty()) << name;

            // Seen by the board, the same press and release would have walked.
            level.tap(at);
            EXPECT_TRUE(AStarAI::Instance()->bIsWalking()) << name;
        }
    }

    TEST(Tiles, OneThatIsBlastedDuringItsDigGivesEverythingOnce)
    {
        DrawnLevel level({.rows = {"S a"}, .legend = "a: {tile: TileEnergy, hides: BoardMarker}"});
        TileScript& tile = tileAt(1, 0);
        tile.bTempIndestructible(true);
        // While the tile is indestructible, smashing it has no effect and its cell stays closed.
        tile.smash();
        EXPECT_FALSE(nodeAt(cell(1, 0)));

        tile.bTempIndestructible(false);
        // No time passes between the click and the two blows, so three causes of destruction meet
        // in one dig.
        tile.InvokeClicked();
        tile.smash();
        tile.smash();
        level.wait(1);
        // The 6 at the start and one gift of 2. The node and the hidden marker must not be doubled
        // either.
        EXPECT_EQ(energy(), 8);
        EXPECT_EQ(TilePathfinding::Instance()->lNodes().size(), 2u);
        EXPECT_EQ(countNamed("BoardMarker"), 1);
    }

    TEST(Tiles, ALineRemoverClearsItsRowAndSetsOffOthers)
    {
        DrawnLevel level({.rows = {"2 2 2 2 2", "a h e|v 2", "2 S 2 2 2"}, .legend = "a: {spawn: Enemy}"});
        // Digging h clears row 1 in spite of the wall, and v, being hit, clears column 3 in turn.
        level.go(1, 1);
        // Of 13 tiles, four go in row 1 and two more in column 3.
        EXPECT_EQ(board().RemainingTiles().size(), 7u);
        EXPECT_TRUE(nodeAt(cell(4, 1)) && nodeAt(cell(3, 0)) && nodeAt(cell(3, 2)));
        EXPECT_THAT(AStarAI::Instance()->lEnemies(), IsEmpty());
        // The energy tile in the row still gives its 2, and nothing is charged for the tiles that
        // were blasted.
        EXPECT_EQ(energy(), 8);
        EXPECT_THAT(level.complaints(), IsEmpty());
    }

    TEST(Extras, AppearByTheirProbabilities)
    {
        // The entry without a prefab takes up its share of the draws but must not shift the shares
        // of the others. The three shares add up to 0.8 only.
        Session session = playScene(R"(
base: Level
set:
  RandomSpawner: {extras: [{prefab: BoardMarker, probability: 0.2}, {probability: 0.1}, {prefab: WalkNode, probability: 0.5}]})");
        for (int i = 0; i < 1000; ++i)
            RandomSpawner::Instance()->SpawnRandomExtra(c_zero);
        // The spread of such a count is about 13 here and 16 for the other, so 50 leaves room for
        // chance while still telling the shares apart.
        EXPECT_NEAR(static_cast<double>(countNamed("BoardMarker")), 200, 50);
        EXPECT_NEAR(static_cast<double>(countNamed("WalkNode")), 500, 50);
    }

    TEST(Energy, AFieldOnAnOpenCellGivesOnceAndNeverAboveTwelve)
    {
        DrawnLevel level({.rows = {"S f f"}, .legend = "f: {keep: EnergyField}", .energy = 9});
        // The first field gives 2 and is used up, so the second visit to column 1 adds nothing.
        // The last one would make 13 and is cut to 12.
        for (const auto& [column, expected] : {std::pair {1, 11}, {0, 11}, {1, 11}, {2, 12}}) {
            level.go(column, 0);
            EXPECT_EQ(energy(), expected);
        }
    }

    TEST(Energy, RunningOutLosesAndALateParticleRevives)
    {
        DrawnLevel level({.rows = {"e S 1"}, .energy = 1});
        // The energy from this tile is still on its way when the next line spends the last point,
        // so the game is lost first and taken up again when it arrives.
        tileAt(0, 0).smash();
        tileAt(2, 0).InvokeClicked();
        EXPECT_EQ(gameState(), State::Lost);
        level.wait(1);
        EXPECT_EQ(gameState(), State::Playing);
        EXPECT_EQ(energy(), 2);

        // Taking more than there is stops at 0 and does not go below.
        ActionPointsManager::Instance()->DecreaseAP(5);
        EXPECT_EQ(energy(), 0);
        // Once the level is won, a later loss no longer changes the state.
        GameManager::Instance()->win();
        GameManager::Instance()->lose();
        EXPECT_EQ(gameState(), State::Won);
        EXPECT_THAT(level.complaints(), IsEmpty());
    }

    TEST(Treasures, TheLastRevealsTheExitAndTheExitWins)
    {
        DrawnLevel level({.rows = {"2 2 2 X", "S T T T"}});
        EXPECT_TRUE(level.showsText("3"));
        // The way to (2, 1) leads over (1, 1), so this one walk collects two of the three
        // treasures.
        level.go(2, 1);
        level.wait(1);
        EXPECT_TRUE(level.showsText("1")) << "two chests in a row are both counted";
        EXPECT_FALSE(TreasureManager::Instance()->BExitSpawned());

        level.go(3, 1);
        EXPECT_EQ(energy(), 12);
        EXPECT_TRUE(level.showsText("The exit has been located!"));
        EXPECT_EQ(objectNamed("Exit").position(), cell(3, 0));
        // A penalty this high makes paths to other cells avoid the exit wherever there is a way
        // round.
        EXPECT_EQ(nodeAt(cell(3, 0))->get<PenaltyComponent>()->iPenalty(), 15000);
        level.go(3, 0);
        EXPECT_EQ(gameState(), State::Won);
        // After the win a tap must no longer move the avatar.
        level.go(2, 1);
        EXPECT_EQ(avatarCell(), cell(3, 0));
        EXPECT_THAT(level.complaints(), IsEmpty());
    }

    TEST(Commands, AChainCanComeBetweenExitAndWin)
    {
        // The delay leaves a stretch in which the avatar already stands on the exit but the game
        // goes on. The win comes from the chain, not from the exit itself.
        DrawnLevel level({.rows = {"S T ."},
            .script = "{BeforeExitCommander: {m_cmdBeforeExit: {CommandDelay: {m_command: {CommandWin: {}}}}}}"});
        level.go(1, 0);
        level.go(2, 0);
        EXPECT_EQ(avatarCell(), cell(2, 0));
        EXPECT_EQ(gameState(), State::Playing);
        level.wait(1.5f);
        EXPECT_EQ(gameState(), State::Won);
    }

    TEST(Commands, AVolumeStopsTheAvatarAndChangesTheBoardOnce)
    {
        // The tile is named by its cell in the script, as drawn tiles are: Cell_3_0 is the 2.
        DrawnLevel level({.rows = {"S w _ 2 1"},
            .legend = "w: [_, {object: ScriptVolume, VolumeTrigger: {m_command: all}}]",
            .script = R"({CommandGroup as all: {m_bOnce: false, m_commands: [
                {CommandStopPlayer: {m_bOnce: false}}, {CommandRemoveTile: {m_tile: Cell_3_0, m_bUnveilSurroundingFog: true}}]}})"});
        level.go(2, 0);
        // The tap was for (2, 0); the volume halts the avatar one cell earlier.
        EXPECT_EQ(avatarCell(), cell(1, 0));
        EXPECT_FALSE(board().findFogFieldByPos(cell(4, 0)));
        level.go(0, 0);
        // This walk crosses the volume again. Group and stop may both repeat, so arriving at (3,
        // 0) shows that the volume did not fire a second time.
        level.go(3, 0);
        EXPECT_EQ(avatarCell(), cell(3, 0));
        // The command took the tile away, so nothing was paid for it.
        EXPECT_EQ(energy(), 6);
    }

    TEST(Commands, TurnTheAvatarAndThenWalkItWithInputPaused)
    {
        // The path nodes are world positions, not columns. Three columns have their centres at x =
        // -1, 0 and 1, so the walk ends at column 2.
        DrawnLevel level({.rows = {"S _ _"},
            .script
            = R"({CommandPlayerLookDirection: {m_bAtStart: true, m_v3Dir: [0, 0, -1], m_commandOnFinished: later}},
                {CommandDelay as later: {m_command: walk}},
                {CommandSetPath as walk: {m_bAtStart: true, m_arPathNodes: [[0, 0, 0], [1, 0, 0]]}})"});
        EXPECT_NEAR(AStarAI::Instance()->object().forward().z, -1, 1e-4);
        EXPECT_EQ(avatarCell(), cell(0, 0));
        level.wait(2);
        EXPECT_EQ(avatarCell(), cell(2, 0));
        // The pause is still on after the walk, so a scripted path does not depend on the player
        // having control.
        EXPECT_TRUE(GameManager::Instance()->bIsPaused());
    }

    TEST(Bot, TapsThroughSpeechesAndTutorials)
    {
        DrawnLevel level({.rows = {"S 1 T X"}, .script = R"(
            {CommandDelay: {m_bAtStart: true, m_fDelay: 0.3, m_command: hello}},
            {CommandSpeechbubble as hello: {m_strText: What a crater!, m_transCamFocus: Cell_3_0, m_cmdOnTap: hint}},
            {CommandTutorialInstruction as hint: {m_eTapToContinueMode: PauseUntilTap, m_tutInstruction: {m_strText: Dig.}}})"});
        // Setting up the level has already run past the delay of 0.3 seconds, so the bot begins
        // with the speech open and has to tap it away.
        ASSERT_TRUE(GameManager::Instance()->bIsPaused());
        EXPECT_EQ(Bot(level).playLevel(), Bot::Outcome::Won);
        EXPECT_THAT(level.complaints(), IsEmpty());
    }

    TEST(Bot, TellsWonFromLostAndStuck)
    {
        // The straight way over the 2s costs 6, twice the energy given below. The way round over
        // the 0s is free, so a careful bot wins where a reckless one runs out.
        const std::vector<std::string> detour = {"0 0 0 0 X", "0 2 2 2 0", "S 2 2 2 T"};
        const struct {
            std::vector<std::string> rows;
            bool reckless;
            Bot::Outcome outcome;
        } cases[] = {
            {detour, false, Bot::Outcome::Won},
            {detour, true, Bot::Outcome::Lost},
            {{"K 0 S D T X"}, false, Bot::Outcome::Won},
            {{"S 0|T X"}, false, Bot::Outcome::Stuck},
        };
        // In the last case a wall cuts off the treasure and the exit, which has to end as stuck
        // and neither as lost nor in an endless run.
        for (const auto& [rows, reckless, outcome] : cases) {
            DrawnLevel level({.rows = rows, .energy = 3});
            EXPECT_EQ(Bot(level, reckless).playLevel(), outcome) << rows[0];
            EXPECT_THAT(level.complaints(), IsEmpty());
        }
    }
}
}
