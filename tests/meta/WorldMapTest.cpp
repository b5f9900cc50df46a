/*
 * Plays the map from launch to return: levels started by a tap or by the avatar's own walk,
 * stories told on arrival, the help, the rating prompt and the bonus world. A visit is set up by
 * what is stored, above all Level and SceneSeenLevel, and by whether a mover is alive when the map
 * loads. With a mover the avatar walks on and launches the next level by itself; without one it
 * stays until a button is tapped. Tests that need the mover there first begin in a bare scene
 * through beforeMap and then load the map.
 */
#include "meta/MapPlay.h"

#include "drive/Bot.h"
#include "meta/flow/WinButtonsScript.h"
#include "meta/levels/LevelButtonScript.h"
#include "meta/map/AvatarScript.h"
#include "meta/map/AvatarToNextLevelMover.h"
#include "meta/map/MapParts.h"
#include "meta/map/MenuCameraScript.h"
#include "scripting/PresentationCommands.h"
#include "view/OpenField.h"

namespace tv {
namespace {

    using testing::IsEmpty;

    // The map scrolls along z. In these tests the camera comes to rest at 0, 15 or 45, depending
    // on the world in view.
    float cameraZ() { return MenuCameraScript::Instance()->position().z; }

    /// Drags from beside the road, unevenly as a finger does, and keeps the finger down.
    void dragBy(Session& game, float pixels)
    {
        // Starts at the end that leaves room for the drag: 100 + 480 ends at 580, and 620 - 480 at
        // 140.
        const Vec2 from {10, pixels > 0 ? 100 : 620};
        constexpr int steps = 16;
        game.press(from);
        // Odd steps run 2 pixels ahead. A drag of 96 goes 6 a step, so it passes 8, 12, 20, 24.
        // The last step is even and therefore ends at exactly the distance asked for.
        for (int step = 1; step <= steps; ++step)
            game.move(from + Vec2(0, pixels * static_cast<float>(step) / steps + static_cast<float>(step % 2) * 2));
    }

    // The one test here that plays a campaign level to its win. The first launch is a tap and
    // takes the food from 7 to 6; the second comes from the avatar's walk after the win and must
    // cost one food as well.
    TEST(WorldMap, LeadsFromAnEmptySaveThroughTheFirstLevelIntoTheSecond)
    {
        Session game;
        EXPECT_EQ(tapThroughSpeeches(game), 3);
        EXPECT_FALSE(isPressable("Level2"));
        game.click(objectNamed("Level1"));
        ASSERT_TRUE(reaches(game, "1"));
        EXPECT_EQ(food(), 6);

        ASSERT_EQ(Bot(game).playLevel(), Bot::Outcome::Won);
        game.wait(1);
        game.clickButton("WinButtonsScript.nextLevel");
        ASSERT_TRUE(reaches(game, "0_MainMenu"));
        // Read before the speeches are tapped away, because the walk that follows them launches
        // level 2 and takes its food.
        const int foodOnMap = food();
        tapThroughSpeeches(game);
        ASSERT_TRUE(reaches(game, "2"));
        EXPECT_EQ(food(), foodOnMap - 1);
        EXPECT_EQ(stored("Level"), 2);
        EXPECT_THAT(game.complaints(), IsEmpty());
    }

    // The first press decides: level 2 loads though Level3 and Level1 are pressed after it, and 7
    // - 1 = 6 shows that a single launch was paid for. The press after 0.6 seconds comes when the
    // launch is already under way.
    TEST(WorldMap, FurtherPressesDuringALaunchCostNothing)
    {
        Session game({.stored = {"Level=4"}});
        game.frames();
        for (const char* button : {"Level2", "Level2", "Level3"})
            game.click(objectNamed(button));
        game.wait(0.6f);
        game.click(objectNamed("Level1"));
        ASSERT_TRUE(reaches(game, "2"));
        EXPECT_EQ(food(), 6);
    }

    TEST(WorldMap, AButtonWithoutASceneIsADataError)
    {
        // Defining the scene must still succeed; the error is due when the scene is asked for, and
        // it has to name the level that does not exist.
        sharedAssets().defineScene("Broken",
            "objects: [{use: LevelList, set: {Level7/LevelButtonScript: {level: '404'}}}, {name: Launch, UiRect: {}, "
            "UiImage: {}}]");
        EXPECT_THAT(
            [] { sharedAssets().scene("Broken"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("'404'")));
    }

    // Food goes from 5 to 4 at the tap and back to 5 when the load fails. With 7 as the full
    // stock, a refund of two would show as 6 instead of being hidden by the limit.
    TEST(WorldMap, ALevelThatCannotLoadGivesBackItsFoodAndTheMap)
    {
        for (const BrokenLevel::Damage& damage : BrokenLevel::c_damages) {
            SCOPED_TRACE(damage.text);
            // Declared before the session, so it is destroyed after it: the shipped level returns
            // once nothing plays any more.
            const BrokenLevel broken("2", damage);
            Session game({.stored = {"Level=3", "SceneSeenLevel=3", c_fiveFood}});
            game.wait(1);
            game.click(objectNamed("Level2"));
            EXPECT_EQ(food(), 4);
            game.wait(3);
            EXPECT_EQ(world().sceneName(), "0_MainMenu");
            EXPECT_EQ(food(), 5);
            EXPECT_TRUE(game.findButton("PauseMenu.showPauseMenu"));
            ASSERT_EQ(game.complaints().size(), 1u);
            EXPECT_THAT(game.complaints().front(), testing::HasSubstr(damage.complaint));

            // A failed launch must not leave the map locked. Another level still starts, and costs
            // one food as usual.
            game.click(objectNamed("Level3"));
            EXPECT_TRUE(reaches(game, "3"));
            EXPECT_EQ(food(), 4);
        }
    }

    // Held is where the camera stands with the finger still down, rest where it settles after the
    // release. In the first case 96 pixels move it about 2, from 15 to 13. At that rate 480 pixels
    // would move it 10, but past the limits it gives way by only 2.2 and 2.7 before springing
    // back.
    TEST(WorldMap, DragsStretchAndSnapWithinTheWorldsReached)
    {
        const struct {
            int level;
            float pixels, held, rest;
        } cases[] = {
            {15, 96, 13, 0}, // A flick goes on to the next anchor.
            {15, -480, 17.2f, 15}, // The frost is out of reach.
            {2, 480, -2.7f, 0}, // The first stretch of all springs back too.
        };
        for (const auto& expected : cases) {
            Session game({.stored = {"Level=" + std::to_string(expected.level)}});
            game.wait(0.5f);
            dragBy(game, expected.pixels);
            EXPECT_NEAR(cameraZ(), expected.held, 0.5f) << expected.pixels;
            game.release();
            game.wait(2);
            EXPECT_NEAR(cameraZ(), expected.rest, 0.01f) << expected.pixels;
            // The background follows the world the camera rests in: red is 0.36 at anchor 0 and
            // 0.94 at 15.
            EXPECT_NEAR(Camera::main()->background.r, expected.rest > 0 ? 0.94f : 0.36f, 0.01f);
        }
    }

    // Level 11 is the first level past a world's end, so the story plays at anchor 0 and the
    // camera then moves on to 15. The left forearm is the part this win brings; the torso is
    // already in place when the map opens.
    TEST(Story, LocksTheMapAttachesAPartAndLetsTheAvatarWalkOn)
    {
        Session game = beforeMap({"Level=11"});
        arriveWithMover(game, "Mover");
        // Escape, the pause button and a drag are all tried while the story runs. None may stop
        // the clock or move the camera, and none may use up a speech, since both are still counted
        // below.
        game.escape();
        game.clickButton("PauseMenu.showPauseMenu");
        dragBy(game, 200);
        game.release();
        EXPECT_EQ(timing().timeScale, 1);
        EXPECT_EQ(cameraZ(), 0);
        EXPECT_FALSE(isPressable("Level10"));
        EXPECT_TRUE(objectNamed("TorsoPart").get<MeshRenderer>()->isEnabled());
        EXPECT_FALSE(objectNamed("ForearmLeftPart").get<MeshRenderer>()->isEnabled());

        EXPECT_EQ(tapThroughSpeeches(game), 2);
        EXPECT_TRUE(objectNamed("ForearmLeftPart").get<MeshRenderer>()->isEnabled());
        // The finger hangs under the forearm, so it moves along with it.
        EXPECT_EQ(objectNamed("LittleFinger").parent()->name(), "ForearmLeftPart");
        EXPECT_NEAR(cameraZ(), 15, 1);
        ASSERT_TRUE(reaches(game, "11"));
        EXPECT_EQ(stored("SceneSeenLevel"), 11);

        // The second visit has no mover and the scene is marked as seen. Nobody speaks, yet the
        // forearm must be there, now put in place from the stored progress alone.
        world().loadScene(0);
        EXPECT_EQ(tapThroughSpeeches(game), 0);
        EXPECT_TRUE(objectNamed("ForearmLeftPart").get<MeshRenderer>()->isEnabled());
        EXPECT_EQ(objectNamed("Workshop").parent()->name(), "CanyonSite");
        EXPECT_THAT(game.complaints(), IsEmpty());
    }

    // Level 3 is reached but no scene is stored as seen, as when the game was left right after the
    // win. Without a mover no launch follows the story, so the map is free again, with level 3 as
    // the newest open button.
    TEST(Story, AMissedSceneIsToldAtTheNextStart)
    {
        Session game({.stored = {"Level=3"}});
        EXPECT_EQ(tapThroughSpeeches(game), 2);
        EXPECT_EQ(stored("SceneSeenLevel"), 3);
        EXPECT_TRUE(isPressable("Level1") && isPressable("Level3") && !isPressable("Level4"));
    }

    // Taps as an impatient player would, for each level from 1 to 30, whatever story or prompt
    // comes first. Twelve taps, 1.2 seconds apart, have to be enough to get into the level.
    TEST(Story, NeverKeepsAStoredLevelFromBeingTapped)
    {
        for (int level = 1; level <= 30; ++level) {
            const std::string name = std::to_string(level);
            Session game({.stored = {"Level=" + name}});
            for (int taps = 0; taps < 12 && world().sceneIndex() == 0; ++taps) {
                game.frames();
                const Handle<Object> later = game.findButton("RateUsPopupManager.rateLater");
                // Taps a point on the screen rather than the button itself, so whatever lies on
                // top receives it, be it a speech or the prompt. The point is worked out anew each
                // time because the map may have scrolled.
                game.tap((later ? *later : objectNamed("Level" + name)).get<UiRect>()->screenRect().center());
                game.wait(1.2f);
            }
            EXPECT_EQ(world().sceneName(), name);
        }
    }

    // The last win has no level to walk on to. After four speeches the avatar stays on the map,
    // the camera rests at 45, and the food is still full because nothing was launched.
    TEST(Story, EndsInTheBonusWorldWithEveryLevelOpen)
    {
        Session game = beforeMap({"Level=31"});
        arriveWithMover(game, "Mover");
        EXPECT_EQ(tapThroughSpeeches(game), 4);
        game.wait(3);
        EXPECT_EQ(world().sceneName(), "0_MainMenu");
        EXPECT_NEAR(cameraZ(), 45, 0.01f);
        EXPECT_EQ(food(), 7);
        EXPECT_TRUE(isPressable("Level1") && isPressable("Level30"));
        EXPECT_TRUE(objectNamed("LightPart").get<Light>()->isEnabled());
        EXPECT_THAT(game.complaints(), IsEmpty());
    }

    TEST(Story, AScrapOfTheChartLandsBeforeTheMoverSpeaks)
    {
        Session game = beforeMap({"Level=29"});
        arriveWithMover(game, "MoverAfter28");
        const Handle<UiImage> chart = objectNamed("ChartPicture").get<UiImage>();
        // The sixth scrap is still to come: the chart opens with the five of earlier wins and must
        // be full by the time the first words appear.
        EXPECT_FLOAT_EQ(chart->fillAmount(), 5 / 6.0f);
        ASSERT_TRUE(game.waitUntil([] { return SpeechBubble::Instance()->bActive(); }));
        EXPECT_EQ(chart->fillAmount(), 1);
        EXPECT_EQ(tapThroughSpeeches(game), 2);
        EXPECT_TRUE(reaches(game, "29"));
    }

    // Level 6 is there to show that the scrap from level 4 stays when the win before the visit
    // added none.
    TEST(Story, TheChartKeepsTheScrapOfTheLastWinOnLaterVisits)
    {
        // Level 4 and level 28 add scraps; without a mover nothing flies them in, so they must be there already.
        for (const auto& [level, scraps] : {std::pair {"Level=5", 1}, {"Level=6", 1}, {"Level=29", 6}}) {
            Session game({.stored = {level}});
            game.wait(3);
            EXPECT_FLOAT_EQ(objectNamed("ChartPicture").get<UiImage>()->fillAmount(), scraps / 6.0f) << level;
        }
    }

    // By level 30 all six scraps are on the chart. Asking for one more by hand must neither log a
    // complaint nor hold up the mover, which still has to reach the level.
    TEST(Story, AScrapThatTheChartLacksIsSkipped)
    {
        Session game({.stored = {"Level=30"}});
        world().spawn("Mover");
        game.frames();
        InteractiveMapManager::Instance()->fillInteractiveMapPart(1);
        EXPECT_TRUE(reaches(game, "30"));
        EXPECT_THAT(game.complaints(), IsEmpty());
    }

    // The levels fall into different stages of the road, each with its own words. 99 lies beyond
    // the last level and must still get an answer, the one for a finished robot.
    TEST(Story, HelpFitsTheProgress)
    {
        for (const auto& [level, words] : {std::pair("4", "Glass is free"), {"5", "Green blocks and chests"},
                 {"12", "Every block I dig"}, {"27", "which pays food and coins"}, {"99", "Tock is whole"}}) {
            Session game({.stored = {std::string("Level=") + level}});
            game.wait(0.5f);
            game.clickButton("MapHelpTap.help");
            game.wait(1);
            EXPECT_TRUE(game.showsText(words)) << level;
        }
    }

    // Takes the whole store, the avatar's place and the mover before the help is pressed, and
    // compares them after its speech has been tapped away.
    TEST(Story, HelpChangesNothingStoredAndTakesNoStepOfTheWalk)
    {
        // Once with nothing to come, and once beside a mover that waits, as after a bonus level's win.
        for (const bool withMover : {false, true}) {
            // The scene seen last lies well behind level 12, so a help that marked a scene as seen
            // would change the store and be noticed.
            Session game = beforeMap({"Level=12", "SceneSeenLevel=5"});
            if (withMover) {
                world().spawn("Mover");
                // Set before the map loads, so that the mover waits there instead of walking the
                // avatar into level 12.
                AvatarToNextLevelMover::Instance()->bBreak(true);
            }
            world().loadScene(0);
            game.wait(3);
            if (withMover) {
                // Puts the avatar at rest on the newest button. Any later change of its position
                // then comes from the help and not from a walk still going on.
                AvatarScript::Instance()->dontMove();
                AvatarScript::Instance()->setAvatarToLatestLevelButton();
                game.frames();
            }
            const std::string before = preferences().toData().toJson();
            const Vec3 avatar = AvatarScript::Instance()->position();
            game.clickButton("MapHelpTap.help");
            game.wait(3);
            ASSERT_TRUE(game.showsText("Every block I dig")) << withMover;
            game.tap({5, 400});
            game.wait(2);
            EXPECT_FALSE(SpeechBubble::Instance()->bActive()) << withMover;
            EXPECT_EQ(preferences().toData().toJson(), before) << withMover;
            EXPECT_EQ(world().sceneName(), "0_MainMenu") << withMover;
            EXPECT_EQ(AvatarScript::Instance()->position(), avatar) << withMover;
            EXPECT_EQ(static_cast<bool>(AvatarToNextLevelMover::Instance()), withMover);
        }
    }

    // The help button sits beside Pip, whose place changes with the level, so each level from 2 to
    // 31 is tried on a small and on a tall screen. The scene of each level is stored as seen,
    // which keeps a story from hiding the button.
    TEST(Story, TheHelpButtonCoversNoLevelButtonNorTheBarAndStaysOnTheScreen)
    {
        for (const Screen screen : {Screen {480, 720}, Screen {1080, 2400}}) {
            for (int level = 2; level <= 31; ++level) {
                const std::string stored = std::to_string(level);
                Session game({.stored = {"Level=" + stored, "SceneSeenLevel=" + stored}, .screen = screen});
                game.frames(2);
                ASSERT_TRUE(isShown("HelpButton")) << level;
                const Rect help = rectOf("HelpButton");
                // One pixel larger than the screen on each side, so that rounding at the edge does
                // not count as leaving it.
                const Rect display {
                    -1, -1, static_cast<float>(screen.width) + 2, static_cast<float>(screen.height) + 2};
                EXPECT_TRUE(display.contains(help.min()) && display.contains(help.max()))
                    << screen.width << " at level " << level;
                EXPECT_FALSE(help.overlaps(rectOf("MetaBarPlace"))) << screen.width << " at level " << level;
                // Only its point turns to Pip: the question mark reads the right way round on either side.
                EXPECT_GT(objectNamed("HelpButton").localScale().x * objectNamed("HelpFace").localScale().x, 0)
                    << screen.width << " at level " << level;
                const float pip = Camera::main()->worldToScreen(AvatarScript::Instance()->position()).x;
                // The point is mirrored, with a negative x scale, exactly when the button stands
                // to the left of Pip.
                EXPECT_EQ(objectNamed("HelpPoint").localScale().x < 0, help.center().x < pip)
                    << screen.width << " at level " << level;
                // The summit, where the avatar stands after the last level, is added to the level
                // buttons by name. Buttons that are not active in the scene cannot be covered and
                // are passed over.
                std::vector<Handle<Object>> buttons {objectNamed("Summit")};
                for (const Handle<LevelButtonScript>& button : world().findAll<LevelButtonScript>())
                    buttons.push_back(button->object());
                for (const Handle<Object>& button : buttons) {
                    EXPECT_FALSE(button->isActiveInScene() && help.overlaps(button->get<UiRect>()->screenRect()))
                        << screen.width << " at level " << level << " over " << button->name();
                }
            }
        }
    }

    // This story has two speeches. The press on the help uses up the first, so exactly one is left
    // to tap, and the scene is still stored as seen at its end.
    TEST(Story, GoesOnUnbrokenWhenTheHelpIsPressedDuringIt)
    {
        Session game({.stored = {"Level=3", "SceneSeenLevel=2"}});
        game.wait(1.5f);
        ASSERT_TRUE(game.showsText("I found a big orange boiler with a hole in it!"));
        // The press moves the story on, as any tap would, and the help keeps out of its way.
        game.clickButton("MapHelpTap.help");
        // Waits a full second for the help's words, since they could also turn up late.
        EXPECT_FALSE(game.waitUntil([&] { return game.showsText("Glass is free"); }, 1));
        EXPECT_EQ(tapThroughSpeeches(game), 1);
        EXPECT_EQ(stored("SceneSeenLevel"), 3);
        EXPECT_TRUE(isPressable("Level3"));
    }

    // Each answer must be stored and flushed once, and must let the waiting mover go on to level
    // 8. Only "rateLater" stores a 1, which brings the prompt back later, and only "rateGame"
    // opens a link.
    TEST(RatePrompt, StoresEachAnswerAndLetsTheAvatarWalkOn)
    {
        const struct {
            std::string answer;
            int later;
            std::vector<std::string> links;
        } cases[] = {
            {"rateGame", 0, {"market://details?id=com.example.terravow"}}, {"rateLater", 1, {}}, {"rateNever", 0, {}}};
        for (const auto& expected : cases) {
            Session game = beforeMap({"Level=8"});
            arriveWithMover(game, "Mover");
            game.wait(3);
            game.clickButton("RateUsPopupManager." + expected.answer);
            EXPECT_EQ(stored("RateLater"), expected.later);
            EXPECT_EQ(preferences().flushCount(), 1);
            EXPECT_EQ(game.links, expected.links);
            EXPECT_TRUE(reaches(game, "8"));
        }
    }

    // No mover here: the stored answer alone decides whether the prompt comes up at level 16.
    TEST(RatePrompt, ComesAgainOnlyAfterLater)
    {
        for (const int later : {0, 1}) {
            Session game({.stored = {"Level=16", "RateLater=" + std::to_string(later)}});
            game.wait(1);
            EXPECT_EQ(game.showsText("Having fun?"), later == 1);
        }
    }

    // Two coins are one short of the price, so the attempt to buy leaves them alone, while the
    // trial still opens Z01.
    TEST(BonusWorld, CanBeTriedWithoutCoinsAndStaysShutAfterwards)
    {
        Session game({.stored = {"Level=31", "SceneSeenLevel=31", "Coins=2"}});
        game.frames();
        game.clickButton("BonusLevelManager.buyPack");
        EXPECT_EQ(stored("Coins"), 2);
        game.clickButton("BonusLevelManager.tryPack");
        ASSERT_TRUE(reaches(game, "Z01"));

        game.frames();
        // Reports the win directly instead of playing the level. What matters is the return: the
        // pack is not stored as bought, the offer is still there and Bonus2 stays hidden.
        WinButtonsScript::Instance()->levelWon();
        WinButtonsScript::Instance()->nextLevel();
        ASSERT_TRUE(reaches(game, "0_MainMenu"));
        game.frames();
        EXPECT_EQ(stored("Bonus_Post_W3"), -1);
        EXPECT_TRUE(game.findButton("BonusLevelManager.buyPack"));
        EXPECT_FALSE(objectNamed("Bonus2").isActiveInScene());
    }

    // Starts with exactly the price and no food, so the end values of 0 coins and 7 food both come
    // from the purchase. Bonus2 can then be launched, while Bonus3 is still shut.
    TEST(BonusWorld, IsBoughtForThreeCoinsWithAFullStockOfFood)
    {
        Session game({.stored = {"Level=31", "SceneSeenLevel=31", "Coins=3", c_noFood}});
        game.frames();
        game.clickButton("BonusLevelManager.buyPack");
        game.frames();
        EXPECT_EQ(stored("Coins"), 0);
        EXPECT_EQ(stored("Bonus_Post_W3"), 1);
        EXPECT_EQ(preferences().flushCount(), 1);
        EXPECT_EQ(food(), 7);
        EXPECT_FALSE(isPressable("Bonus3"));
        game.click(objectNamed("Bonus2"));
        EXPECT_TRUE(reaches(game, "Z02"));
    }

    // With level 5 as the newest, a mover starts the avatar one button back, at Level4, to walk
    // from there. The command overrides this and puts it at Level5 at once.
    TEST(BonusWorld, ItsCommandPutsTheAvatarAtTheNewestLevelDespiteAMover)
    {
        for (const bool wonBonus : {false, true}) {
            Session game({.stored = {"Level=5"}});
            world().spawn("Mover");
            if (wonBonus)
                world().create("Won").add<CommandWonBonusLevel>().execute();
            game.frames();
            const Vec3 button = objectNamed(wonBonus ? "Level5" : "Level4").position();
            // The avatar stands in front of a button by c_forward, not on the button's own
            // position.
            EXPECT_TRUE(nearlyEqual(AvatarScript::Instance()->position(), button + c_forward)) << wonBonus;
        }
    }

    // Outside the map this mover does nothing for a whole second until it is told to load the
    // menu. On the map it is gone within another second, with the avatar at the summit and the
    // camera at 45.
    TEST(BonusWorld, ItsMoverWaitsForTheMapAndLeavesWithoutAWalk)
    {
        Session game = beforeMap({"Level=31", "SceneSeenLevel=31", "Bonus_Post_W3=1"});
        world().spawn("BonusMover");
        game.wait(1);
        ASSERT_TRUE(AvatarToNextLevelMover::Instance());
        AvatarToNextLevelMover::Instance()->loadMenuAndMove();
        game.wait(1);
        EXPECT_FALSE(AvatarToNextLevelMover::Instance());
        EXPECT_EQ(cameraZ(), 45);
        EXPECT_TRUE(nearlyEqual(AvatarScript::Instance()->position(), objectNamed("Summit").position() + c_forward));
    }

}
}
