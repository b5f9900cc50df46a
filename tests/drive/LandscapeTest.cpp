/*
 * Checks how the portrait game sits in windows of other shapes. In a wide window it takes a
 * centred area with black bars at its sides, and the ui description, the drawn picture and the
 * touches must agree on where that area lies. The helpers turn the description into rects in
 * window pixels, which the tests compare between windows or with the game's area.
 */
#include "meta/MapPlay.h"
#include "platform/system/Window.h"
#include "support/Level.h"

namespace tv {

namespace {
    // The game's area here is 480 by 720, so each bar is (1280 - 480) / 2 = 400 pixels wide.
    const Screen c_landscape {1280, 720};

    /// A wide open row through the start, wider than the portrait screen shows close up.
    const std::string c_openRow = R"(
base: Level
board:
  maze: false
  picture: |
    0 0 0 0 0 0 0 0 0 0 0
    _ _ _ _ _ S _ _ _ _ _
    0 0 0 0 0 0 0 0 0 0 0
set:
  GridBuilder: {resourceFieldCount: 0, m_iLineRemoverTiles: 0, treasureCount: 0}
  CameraManager: {m_bShowIntro: false}
)";

    // Needs a list of at least four numbers, since at() throws on a shorter one.
    Rect rectOf(const Data& numbers)
    {
        const std::vector<Data>& side = numbers.items();
        return {side.at(0).asFloat(), side.at(1).asFloat(), side.at(2).asFloat(), side.at(3).asFloat()};
    }

    /// The shown texts and buttons, by path, with their rects.
    std::map<std::string, Rect> shownRects(const Session& session)
    {
        // Keyed by path, so of two entries with the same path only the later one is kept.
        std::map<std::string, Rect> rects;
        const Data shown = session.describeUi();
        for (const char* kind : {"texts", "buttons"}) {
            for (const Data& entry : shown[kind].items())
                rects[entry["path"].asText()] = rectOf(entry["rect"]);
        }
        return rects;
    }

    /// The shown texts and buttons that do not lie wholly on the game's screen.
    std::vector<std::string> cutOff(const Session& session)
    {
        // Half a pixel of play, so that a rect lying right on the edge is not reported for a
        // rounding error.
        constexpr float c_rounding = 0.5f;
        const Data shown = session.describeUi();
        // The area comes from the same description as the rects, so both carry the same offset
        // from the bars and can be compared directly.
        const Rect area = rectOf(shown["screen"]);
        std::vector<std::string> paths;
        for (const char* kind : {"texts", "buttons"}) {
            for (const Data& entry : shown[kind].items()) {
                const Rect rect = rectOf(entry["rect"]);
                // Compared by axis: crossing a single edge is enough to be listed.
                if (glm::any(glm::lessThan(rect.min(), area.min() - c_rounding))
                    || glm::any(glm::greaterThan(rect.max(), area.max() + c_rounding)))
                    paths.push_back(entry["path"].asText());
            }
        }
        return paths;
    }

    bool isBlack(const Bitmap& picture, int x, int y)
    {
        // y counts from the bottom while the rows are stored from the top, hence the flip. In a
        // picture of 1280 by 720, the pixel (400, 360) lies in row 359 and starts at byte (359 *
        // 1280 + 400) * 4 = 1839680. The fourth byte of the pixel is not looked at.
        const auto* pixel = &picture.pixels.at(static_cast<size_t>((picture.height - 1 - y) * picture.width + x) * 4);
        return pixel[0] + pixel[1] + pixel[2] == 0;
    }
}

TEST(Landscape, ShowsThePortraitGamePixelForPixelInTheMiddleOfTheWindow)
{
    // Both sessions get the same store, so the window is the only thing that differs between them.
    const auto map = [](Screen window) {
        return SessionOptions {.stored = {"Level=6", "SceneSeenLevel=6"}, .screen = window};
    };
    std::map<std::string, Rect> portrait;
    {
        // The inner block ends this session before the landscape one starts, and only the rects
        // outlive it.
        Session session(map({480, 720}));
        session.wait(2);
        portrait = shownRects(session);
    }
    Session session(map(c_landscape));
    session.wait(2);
    // The game is told the size of its own area, not that of the window.
    EXPECT_EQ(screen().size(), Vec2(480, 720));
    const Data shown = session.describeUi();
    EXPECT_EQ(rectOf(shown["screen"]).min(), Vec2(400, 0));
    EXPECT_EQ(rectOf(shown["screen"]).size(), Vec2(480, 720));

    std::map<std::string, Rect> landscape = shownRects(session);
    // Must hold before the loop, where looking up a path that is absent would quietly add an empty
    // rect.
    ASSERT_EQ(landscape.size(), portrait.size());
    for (const auto& [path, rect] : portrait) {
        // The offset is the width of the left bar, with no scaling, since both game areas are 480
        // by 720.
        EXPECT_LT(distance(landscape[path].min(), rect.min() + Vec2(400, 0)), 0.01f) << path;
        EXPECT_LT(distance(landscape[path].size(), rect.size()), 0.01f) << path;
    }

    session.window().draw();
    const Bitmap picture = session.window().picture();
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
    // The game covers the columns 400 to 879, so these are the last column of the left bar and the
    // first of the right one. The next check takes their neighbours inside.
    EXPECT_TRUE(isBlack(picture, 399, 360) && isBlack(picture, 880, 360));
    EXPECT_FALSE(isBlack(picture, 400, 360) || isBlack(picture, 879, 360));

    // The ui rect of a button, tapped in its middle, presses it.
    session.tap(landscape.at("MapButtons/PauseButton").center());
    session.wait(1);
    EXPECT_TRUE(session.showsText("Paused"));
}

TEST(Landscape, OnlyTheGamesScreenTakesTouches)
{
    Session session = playScene(c_openRow, {.screen = c_landscape});
    session.wait(1.5f);
    // 20 pixels into the left bar, at x = 380.
    const float onBar = session.screenArea().x - 20;
    const Vec2 farLeft = session.pixelOf(-5, 0);
    // Makes the tap below meaningful: at the height of the row there is open ground behind the
    // bar, so the avatar would walk if the bar passed the touch on.
    ASSERT_LT(farLeft.x, onBar) << "the row's end lies behind the bar";

    const auto walkOver = [&] {
        // Gives a walk time to begin. Without it the condition would already hold before the first
        // step, and a walk that had not yet started would be missed.
        session.wait(0.5f);
        return session.waitUntil([] { return !AStarAI::Instance()->bIsWalking(); });
    };
    session.tap({onBar, farLeft.y});
    ASSERT_TRUE(walkOver());
    EXPECT_EQ(avatarCell(), c_zero);

    session.tapWorld(-2, 0);
    ASSERT_TRUE(walkOver());
    // The start is in column 5 of the middle row, and two cells to the left of it is column 3.
    EXPECT_EQ(avatarCell(), cell(3, 1));
}

TEST(Screens, ShowEveryPanelWholeInLandscapeAndOnATallPhone)
{
    using State = GameManager::GameState;
    // The whole tour runs once for each window, and the trace tells which of them failed.
    for (const Screen window : {c_landscape, Screen {1080, 2400, {420, 420}}}) {
        SCOPED_TRACE(window.width);
        // Judges only what is shown at that moment, so a panel that never opened would pass
        // unnoticed. Several steps therefore assert a button or text of the panel first.
        const auto expectWhole = [](const Session& session, const char* what) {
            EXPECT_THAT(cutOff(session), testing::IsEmpty()) << what;
        };
        {
            Session map({.stored = {"Level=6", "SceneSeenLevel=6"}, .screen = window});
            map.wait(2);
            expectWhole(map, "the map");
            map.escape();
            map.wait(1);
            expectWhole(map, "the pause menu");
            map.clickButton("PauseMenu.showCredits");
            map.wait(1.5f);
            expectWhole(map, "the credits");
        }
        {
            // Without food, a click on the level brings up the offer to refill instead of starting
            // the level.
            Session map({.stored = {"Level=6", "SceneSeenLevel=6", c_noFood}, .screen = window});
            map.wait(2);
            map.click(objectNamed("Level2"));
            map.wait(1.5f);
            ASSERT_TRUE(map.findButton("RegenerateFood.regenerate"));
            expectWhole(map, "the no-food panel");
        }
        {
            Session map({.stored = {"Level=31", "SceneSeenLevel=31", "Coins=2"}, .screen = window});
            map.wait(2);
            map.clickButton("BonusLevelManager.buyPack");
            map.wait(1.5f);
            expectWhole(map, "the bonus offer");
        }
        {
            Session level({.scene = "3", .seed = 3, .screen = window});
            level.wait(4.5f);
            expectWhole(level, "a tutorial");
        }
        {
            Session level({.stored = {"Restarts=1", "Coins=2"}, .scene = "26", .seed = 3, .screen = window});
            level.wait(5);
            expectWhole(level, "the HUD");
            level.escape();
            level.wait(1);
            ASSERT_TRUE(level.showsText("Paused"));
            expectWhole(level, "the pause menu in a level");
            // Closes the pause menu again, so that the wheel reaches the board and the view shows
            // more of it.
            level.escape();
            level.wheel(-1);
            level.wait(2);
            expectWhole(level, "the whole board");
            // Ends the level directly, so the panel does not depend on how the board would play
            // out.
            GameManager::Instance()->lose();
            level.wait(3);
            ASSERT_TRUE(level.findButton("LoseScreen.fillHalfEnergy"));
            expectWhole(level, "the lose panel");
        }
        {
            // The session before has ended in a loss, so the win needs a fresh one.
            Session level({.scene = "26", .seed = 3, .screen = window});
            level.wait(5);
            GameManager::Instance()->win();
            level.wait(4);
            ASSERT_EQ(GameManager::Instance()->eGameState(), State::Won);
            expectWhole(level, "the win panel");
        }
    }
}

}
