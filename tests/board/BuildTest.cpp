/*
 * Checks how a board is built, from random numbers or from a drawn picture, and how a built board
 * snaps points, lays fog and reports faulty pictures. Most tests turn scene text into a running
 * session, let frames pass so that the build can finish, and then read the result through global
 * accessors such as board() and world(). Those show the current scene, so a test keeps its session
 * or level alive while it reads them. expectSoundBoard() holds the rules that the random boards
 * share; its flood fill from the avatar finds connected cells by physics rays against the walls,
 * which gives a second opinion on the board's own list of reachable cells.
 */
#include "board/grid/Positions.h"
#include "board/tiles/TileScript.h"
#include "board/treasure/TreasureManager.h"
#include "core/LayerMasks.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleEmitter.h"
#include "support/Level.h"

namespace tv {
namespace {
    using testing::Contains;
    using testing::HasSubstr;
    using testing::IsEmpty;

    /// A board of random tiles with the start in its bottom left corner.
    std::string randomBoard(int columns, int rows, const std::string& settings)
    {
        // The board is centred on the origin and its upper rows have the larger z, so negating z
        // turns the upper left corner into the bottom left one.
        const Vec3 corner = GridBuilder::v3UpperLeftOf(columns, rows, 1);
        // The settings land inside the GridBuilder map. An empty string leaves a trailing comma
        // there, which YAML accepts in a flow map.
        return fmt::format("base: Level\nset:\n  PlayerStart: {{position: [{}, 0, {}]}}\n"
                           "  GridBuilder: {{gridSizeX: {}, gridSizeY: {}, {}}}",
            corner.x, -corner.z, columns, rows, settings);
    }

    // Meant for neighbouring cells: the ray is one unit long, so a wall farther along the way to a
    // distant cell goes unnoticed.
    bool wallBetween(Vec3 from, Vec3 to)
    {
        // The ray runs half a unit above the ground and tests the obstacle layer alone, so objects
        // on other layers do not count as walls.
        return physics()
            .castRay(from + c_up * 0.5f, to - from, 1, LayerMasks::iOnly(LayerMasks::Layer::Obstacles9))
            .has_value();
    }

    /// All that the walls let the avatar come to, on the board or off it.
    std::vector<Vec3> cellsConnectedToAvatar()
    {
        // A gap in the outer wall would let the flood run over endless empty ground. The limit
        // stops it, and lies above the 144 cells of the largest board built here.
        constexpr size_t c_leaked = 200;
        std::vector<Vec3> reached = {avatarCell()};
        // The list is also the queue: cells found are appended while the loop runs. Going by index
        // matters, since push_back may move the elements and would invalidate an iterator.
        for (size_t i = 0; i < reached.size() && i < c_leaked; ++i) {
            for (const Vec3 direction : {c_left, c_right, c_forward, c_back}) {
                if (const Vec3 next = reached[i] + direction;
                    !contains(reached, next) && !wallBetween(reached[i], next))
                    reached.push_back(next);
            }
        }
        return reached;
    }

    // Compares the start of the name and looks at root objects only, so an object parented to
    // another is not counted.
    std::ptrdiff_t countNamed(std::string_view prefix)
    {
        return std::ranges::count_if(
            world().roots(), [&](const Handle<Object>& object) { return object->name().starts_with(prefix); });
    }

    // The order of the roots shows in the text as well, so two boards are equal only if their
    // objects were also listed in the same order.
    std::string layout()
    {
        std::string text;
        for (const Handle<Object>& object : world().roots())
            text += fmt::format("{} {} {}\n", object->name(), object->position().x, object->position().z);
        return text;
    }

    /// Each cell with ground is reachable and has either a tile or a node, and the treasures lie apart on open cells.
    void expectSoundBoard()
    {
        // A failed ASSERT returns from this helper only; the calling test goes on with its own
        // checks.
        ASSERT_FALSE(board().bInitialGridBuild());
        const std::vector<Vec3> connected = cellsConnectedToAvatar();
        for (const Vec3 place : board().lReachablePositions())
            EXPECT_TRUE(contains(connected, place));
        // The two flags differ exactly when one of tile and node is there, so both a bare cell and
        // a doubly filled one fail.
        for (const Vec3 place : connected)
            EXPECT_NE(bool(findAt(board().RemainingTiles(), place)), bool(nodeAt(place)));
        // The loop above sees connected cells only. Comparing the totals also catches a tile or
        // node that lies outside them, or two in one cell.
        EXPECT_EQ(board().RemainingTiles().size() + TilePathfinding::Instance()->lNodes().size(), connected.size());

        const auto& treasures = TreasureManager::Instance()->lTreasures();
        for (const Handle<Object>& treasure : treasures) {
            // If two treasures shared a cell, the search by position could give back only one of
            // them, and the check would fail for the other.
            EXPECT_EQ(findAt(treasures, treasure->position()), treasure);
            EXPECT_TRUE(nodeAt(treasure->position()) && !board().findFogFieldByPos(treasure->position()));
            EXPECT_NE(treasure->position(), avatarCell());
        }
        // Building must not count as a move by the player; digging a tile does set this flag.
        EXPECT_FALSE(GameManager::Instance()->bDidSomethingInLevel());
    }

    TEST(Build, EndsSoundOnEverySize)
    {
        // The seed runs on over the sizes, so each of the 144 boards gets a different one, yet the
        // same one in each test run.
        uint64_t seed = 0;
        for (int columns = 1; columns <= 12; ++columns) {
            for (int rows = 1; rows <= 12; ++rows) {
                SCOPED_TRACE(fmt::format("{} x {}", columns, rows));
                // With no walls removed afterwards, the maze alone decides how many are left, and
                // the count below can be exact.
                Session session = playScene(randomBoard(columns, rows, "m_fWallAmountToRemove: 0"), {.seed = ++seed});
                session.frames();
                expectSoundBoard();

                // A perfect maze opens one edge less than it has cells.
                const int cells = columns * rows;
                // A grid has 2 * cells + columns + rows edges, the outline included. For 3 x 2
                // cells that is 17, of which the maze opens 5, leaving 12 walls.
                EXPECT_EQ(countNamed("Wall"), 2 * cells + columns + rows - (cells - 1));
                // The start takes one cell, so a 1 x 1 board has room for no treasure and a 1 x 2
                // board for one.
                EXPECT_GE(board().iTreasuresPlaced(), std::min(2, cells - 1));
                if (cells >= 25) {
                    EXPECT_EQ(board().iTreasuresPlaced(), 3);
                    EXPECT_EQ(countNamed("TileLine"), 2);
                    EXPECT_THAT(session.complaints(), IsEmpty());
                }
            }
        }
    }

    TEST(Build, KnocksOutAShareOfTheWallsThatTheMazeLeaves)
    {
        // On 6 x 6 cells the maze keeps 25 of the 60 inner walls; the default share then draws 24 times among all 60.
        constexpr int c_outerWalls = 24;
        constexpr int c_mazeWalls = 25;
        constexpr int c_seeds = 8;
        // A wall survives one draw with a chance of 59/60, as a draw may also hit an edge that is
        // open already. After 24 draws about 16.7 of the 25 are expected to stand.
        const double expectedLeft = c_mazeWalls * std::pow(59.0 / 60.0, 24);
        double left = 0;
        for (uint64_t seed = 1; seed <= c_seeds; ++seed) {
            Session session = playScene(randomBoard(6, 6, ""), {.seed = seed});
            session.frames();
            expectSoundBoard();
            const auto inner = countNamed("Wall") - c_outerWalls;
            EXPECT_LT(inner, c_mazeWalls) << seed;
            // One board may stray far from the expected number, so the mean over the eight seeds
            // is what gets compared.
            left += static_cast<double>(inner) / c_seeds;
        }
        EXPECT_NEAR(left, expectedLeft, 2.5);
    }

    TEST(Build, RespectsHolesDecorationsAndHandPlacedPieces)
    {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Session session = playScene(R"(
base: Level
board:
  picture: |
    # # . . . t
    . . . d # .
    . T . . . t
        -
    2 . .|. f .
    . _:S . . t
  legend: {d: {decoration: BoardMarker}, f: [{cover: Tile1}, {field: EnergyField}]}
set:
  GridBuilder: {treasureCount: 3, resourceFieldCount: 2, m_iLineRemoverTiles: 0, m_fTile1Prob: 1})",
                {.seed = seed});
            session.frames();
            expectSoundBoard();
            // Five rows of six make 30 cells, less the three holes.
            EXPECT_EQ(cellsConnectedToAvatar().size(), 27u);
            // Cells stand at the even characters of a line and walls between them. The dash is the
            // fifth character, which puts it under column 2, between rows 2 and 3.
            EXPECT_TRUE(wallBetween(cell(2, 3), cell(3, 3)) && wallBetween(cell(2, 3), cell(2, 2)));
            EXPECT_FALSE(wallBetween(cell(1, 4), cell(2, 4)) || wallBetween(cell(3, 1), cell(2, 1)));
            // A hole gets no wall towards another hole, nor towards the outside.
            EXPECT_FALSE(wallBetween(cell(0, 0), cell(1, 0)) || wallBetween(cell(0, 0), cell(-1, 0)));
            // The drawn 2 keeps its own tile and is named after its cell, although the settings
            // make random tiles Tile1.
            EXPECT_EQ(findAt(board().RemainingTiles(), cell(0, 3))->name(), "Cell_0_3");
            EXPECT_EQ(findAt(board().RemainingTiles(), cell(4, 3))->name(), "TileEnergy");
            // The field drawn at (4, 3) and the two from resourceFieldCount.
            EXPECT_EQ(countNamed("TileEnergy"), 3);
            EXPECT_EQ(countNamed("Tile0") + countNamed("Tile2"), 0);
            // The T at (1, 2) uses up one of the three treasures, so two are left for the three
            // cells marked t.
            EXPECT_EQ(std::ranges::count_if(std::array {0, 2, 4},
                          [](int row) { return TreasureManager::Instance()->bIsTreasureOnPos(cell(5, row)); }),
                2);
            EXPECT_THAT(session.complaints(), IsEmpty());
        }
    }

    TEST(Build, ACrowdedBoardGetsWhatFits)
    {
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            Session session = playScene(randomBoard(2, 2, "treasureCount: 9"), {.seed = seed});
            session.frames();
            // Nine are asked for, but beside the start only three cells are free. The shortfall is
            // reported and the build still finishes.
            EXPECT_EQ(board().iTreasuresPlaced(), 3);
            EXPECT_THAT(session.complaints(), Contains(HasSubstr("treasures")));
            EXPECT_THAT(session.complaints(), Contains(HasSubstr("energy fields")));
        }
        DrawnLevel level({.rows = {"S f"}, .legend = "f: [_, {field: EnergyField}]"});
        EXPECT_THAT(level.complaints(), Contains(HasSubstr("no tile under it")));
        EXPECT_THAT(board().RemainingTiles(), IsEmpty());
    }

    TEST(Build, TheSeedDecidesTheBoard)
    {
        // The layout is returned as text because the session, and its objects with it, ends with
        // the lambda.
        const auto built = [](uint64_t seed) {
            Session session = playScene(randomBoard(6, 6, "m_fTile1Prob: 0.3, m_fTile2Prob: 0.2"), {.seed = seed});
            session.frames();
            return layout();
        };
        EXPECT_EQ(built(5), built(5));
        EXPECT_NE(built(5), built(6));
    }

    TEST(Build, AScriptCanHoldItBack)
    {
        DrawnLevel level({.rows = {"T _ S . T"},
            .script = "{CommandDelay as later: {m_fDelay: 2, m_command: {CommandBuildGrid: {}}}}",
            .builder = "m_cmdBeforeBuildGrid: later, treasureCount: 1"});
        // While the command holds the build back there is no path-finding avatar yet, and just one
        // node.
        EXPECT_FALSE(AStarAI::Instance());
        EXPECT_EQ(TilePathfinding::Instance()->lNodes().size(), 1u);

        level.wait(1);
        // Building by a direct call must still leave exactly one avatar.
        board().buildGrid();
        EXPECT_EQ(countNamed("Avatar"), 1);
        // Two chests are drawn although treasureCount is 1.
        EXPECT_TRUE(level.showsText("2")) << "the counter goes by the treasures placed";
        EXPECT_THAT(level.complaints(), testing::ElementsAre("m_transPlayer == null!"));
    }

    TEST(Board, SnapsEachAxisByItsOwnParity)
    {
        Session session = playScene(randomBoard(5, 6, ""));
        // Five columns have their centres at whole x, six rows at half z. Ties in x go to the even
        // neighbour: 0.5 to 0, 1.5 and 2.5 to 2. Height is dropped, and 10.2 becomes 10, so points
        // beyond the board are not pulled back to its edge.
        const std::pair<Vec3, Vec3> cases[] = {
            {{0, 7, 0}, {0, 0, 0.5f}},
            {{0.5f, 0, 1}, {0, 0, 0.5f}},
            {{1.5f, 0, -1}, {2, 0, -0.5f}},
            {{2.5f, 0, 1.1f}, {2, 0, 1.5f}},
            {{-1.4f, 0, -0.1f}, {-1, 0, -0.5f}},
            {{10.2f, 0, -2.4f}, {10, 0, -2.5f}},
        };
        for (const auto& [point, snapped] : cases)
            EXPECT_EQ(board().v3ClosestGridPos(point), snapped) << point.x << ", " << point.z;
    }

    TEST(Board, FogMeltsAroundADugCell)
    {
        DrawnLevel level({.rows = {". . . .", "S . . ."}});
        EXPECT_FALSE(board().findFogFieldByPos(cell(1, 0)));
        // The handle turns false once its object is gone, so it can be tested after the dig. Cell
        // (2, 0) touches the dug cell (1, 1) only at a corner.
        const Handle<Object> fog = board().findFogFieldByPos(cell(2, 0));
        level.go(1, 1);
        EXPECT_FALSE(fog);

        const Handle<Object> far = board().findFogFieldByPos(cell(3, 0));
        // This refers to the emitter's own list, so the fog object must still exist when the
        // particles are read after the removal.
        std::vector<Particle>& particles = far->getAllBelow<ParticleEmitter>().at(0)->particles();
        particles.clear();
        for (const float lived : {0.6f, 0.9f, 0.1f})
            particles.push_back({.startLifetime = 10, .remainingLifetime = 10 * (1 - lived)});
        board().removeFogAtPos(cell(3, 0), false);
        // The particles had 4, 1 and 9 seconds left. Plain scaling would keep the ratios 0.25 and
        // 2.25; instead the youngest one too ends before the first.
        EXPECT_NEAR(particles[1].remainingLifetime / particles[0].remainingLifetime, 0.4, 1e-4);
        EXPECT_NEAR(particles[2].remainingLifetime / particles[0].remainingLifetime, 0.6, 1e-4);
    }

    TEST(Board, FogKeepsBackFromTheOutlineAndFromHoles)
    {
        DrawnLevel level({.rows = {". . . . .", ". . . . .", ". . . # .", ". . . . .", "S . . . ."}});
        // Which way each cloud leans from its cell's centre: -1, 0 or 1 along x and along z.
        const std::vector<std::pair<glm::ivec2, glm::ivec2>> cases = {
            {{1, 1}, {0, 0}},
            {{2, 0}, {0, -1}},
            {{3, 1}, {0, 1}},
            {{4, 0}, {-1, -1}},
            {{2, 2}, {-1, 0}},
        };
        for (const auto& [place, lean] : cases) {
            const Handle<Object> fog = board().findFogFieldByPos(cell(place.x, place.y));
            ASSERT_TRUE(fog) << place.x << ", " << place.y;
            const Handle<ParticleEmitter> cloud = fog->getAllBelow<ParticleEmitter>().at(0);
            const Vec3 offset = cloud->position() - fog->position();
            // The top row has the largest z, so a lean of -1 in z points inward there. Cell (3, 1)
            // lies right above the hole and leans up, (2, 2) lies left of it and leans left.
            EXPECT_EQ(glm::ivec2(glm::sign(offset.x), glm::sign(offset.z)), lean) << place.x << ", " << place.y;
            for (const Particle& particle : cloud->particles())
                EXPECT_LT(distance(flat(particle.position), flat(cloud->position())), 0.1f)
                    << "it moved with its cloud";
        }
    }

    TEST(BoardPicture, NamesItsFaults)
    {
        const std::pair<std::string, std::string> cases[] = {
            {R"("S .\n. . .")", "row 1 of the board has 3 cells"},
            {R"("S..")", "between cells"},
            // A block keeps the lines of the file, blank ones too, and a character outside ASCII is named whole.
            {"|\n  S 0\n  0 é", "Test.yaml:4: row 1 of the board has 'é'; a picture is drawn in ASCII"},
            {"|\n  S .\n\n  . . .", "Test.yaml:5: row 1 of the board has 3 cells"},
            {R"("S ?")", "no '?'"},
            {R"(". .")", "exactly one start"},
            {R"({picture: "S a", legend: {a: a}})", "stands for itself"},
            {R"({picture: "S a", legend: {a: [b, b, b, b, b, b], b: [_, _, _, _, _, _]}})", "too many things"},
            {"S .\nset: {GridBuilder: {m_fWallAmountToRemove: 99999}}", "10 at most"},
            {R"({picture: "S a", legend: {a: {keep: BoardMarker, hides: Wall}}})", "only a tile"},
        };
        for (const auto& [picture, fault] : cases) {
            sharedAssets().defineScene("Test", "base: Level\nboard: " + picture);
            EXPECT_THAT([] { sharedAssets().scene("Test"); }, testing::ThrowsMessage<DataError>(HasSubstr(fault)));
        }
    }
}
}
