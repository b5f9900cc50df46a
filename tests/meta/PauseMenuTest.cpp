/*
 * Plays sessions with the pause menu open in a plain level and on the map, and checks what it does
 * to the clock, the stored settings, the food and the save. The level tests start straight in a
 * level through plainLevel, so no launch has taken food beforehand. Buttons are pressed by the
 * method they call, and results are read from the store, where stored gives -1 for a missing key,
 * or from the live scene.
 */
#include "meta/MapPlay.h"

#include "board/state/GameManager.h"
#include "meta/map/AvatarToNextLevelMover.h"
#include "platform/render/Sprite.h"

namespace tv {
namespace {

    using testing::ElementsAre;
    using testing::IsEmpty;

    TEST(PauseMenu, EscapeOpensAndClosesItUntilTheLevelIsWon)
    {
        Session game = plainLevel("77", {});
        game.wait(0.5f);
        game.escape();
        EXPECT_EQ(timing().timeScale, 0);
        EXPECT_TRUE(GameManager::Instance()->bIsPaused());

        // Nothing is stored at first, and one press writes 0: music without an entry counts as on.
        game.clickButton("PauseMenu.toggleMusic");
        EXPECT_EQ(stored("Music"), 0);
        EXPECT_EQ(objectNamed("MusicSwitch").findChild("Icon")->get<UiImage>()->color, c_grey);
        EXPECT_TRUE(game.showsText("Version 0.1"));

        game.escape();
        EXPECT_EQ(timing().timeScale, 1);
        EXPECT_FALSE(GameManager::Instance()->bIsPaused());

        // After the win the same key must leave the clock running, or the steps that follow a win
        // would stand still.
        GameManager::Instance()->win();
        game.escape();
        EXPECT_EQ(timing().timeScale, 1);
    }

    TEST(PauseMenu, ASwitchThatIsOffShowsItStruckThrough)
    {
        struct Case {
            const char* stored;
            const char* button;
            const char* icon;
            const char* picture;
        };
        const Case cases[] = {
            {"Music=0", "PauseMenu.toggleMusic", "MusicSwitch", "IconMusic"},
            {"Sound=0", "PauseMenu.toggleSound", "SoundSwitch", "IconSound"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.icon);
            Session game = plainLevel("77", {c.stored});
            game.wait(0.5f);
            game.clickButton("PauseMenu.showPauseMenu");
            // The reference is held across both clicks, so the switch has to change this very
            // image rather than replace it.
            const UiImage& icon = *objectNamed(c.icon).findChild("Icon")->get<UiImage>();
            EXPECT_EQ(icon.sprite->name(), std::string(c.picture) + "Off") << "off from the start";
            EXPECT_EQ(icon.color, c_grey);
            game.clickButton(c.button);
            EXPECT_EQ(icon.sprite->name(), c.picture);
            EXPECT_EQ(icon.color, c_white);
            game.clickButton(c.button);
            EXPECT_EQ(icon.sprite->name(), std::string(c.picture) + "Off");
        }
    }

    // The session starts with no food and the first is 20 minutes away, so a count of 1 can come
    // from the refund alone. The flag is set by hand in place of digging: untouched gives 0 + 1 =
    // 1, dug stays at 0.
    TEST(PauseMenu, LeavingRefundsFoodOnlyForAnUntouchedLevel)
    {
        for (const bool dug : {false, true}) {
            Session game = plainLevel("77", {c_noFood});
            game.wait(0.5f);
            GameManager::Instance()->bDidSomethingInLevel(dug);
            game.clickButton("PauseMenu.showPauseMenu");
            game.clickButton("PauseMenu.quitToWorldMap");
            ASSERT_TRUE(reaches(game, "0_MainMenu"));
            EXPECT_EQ(food(), dug ? 0 : 1);
        }
    }

    TEST(PauseMenu, OnTheMapEscapeClosesOnlyTheCredits)
    {
        Session game({.stored = {"Level=2"}});
        game.frames();
        game.escape();
        game.clickButton("PauseMenu.showCredits");
        // The credits lie over the menu, so this press takes them away and leaves "Paused"
        // showing; the next one closes the menu itself.
        game.escape();
        game.frames(3);
        EXPECT_TRUE(game.showsText("Paused"));
        game.escape();
        EXPECT_FALSE(game.showsText("Paused"));
    }

    TEST(PauseMenu, DeletingAsksFirstThenLeavesNothingBehind)
    {
        Session game({.stored = {"Level=5", "Coins=4", c_noFood}});
        game.frames();
        // A mover outlives scene changes, so the deletion has to remove it as well as the save.
        world().spawn("Mover");
        game.escape();
        game.clickButton("DeleteSaveGameMenuButton.processClick");
        EXPECT_TRUE(game.showsText("Really?"));
        // Closes the menu and opens it again. The click after that must count as a first one and
        // merely ask, which is why level 5 is still stored.
        game.escape();
        game.escape();
        game.clickButton("DeleteSaveGameMenuButton.processClick");
        EXPECT_EQ(stored("Level"), 5) << "closing the menu takes the question back";

        game.clickButton("DeleteSaveGameMenuButton.processClick");
        game.frames(2);
        EXPECT_EQ(stored("Level"), -1);
        EXPECT_EQ(preferences().flushCount(), 1);
        EXPECT_EQ(timing().timeScale, 1);
        EXPECT_EQ(food(), 7);
        EXPECT_FALSE(AvatarToNextLevelMover::Instance());
        EXPECT_FALSE(isPressable("Level2"));

        // Quitting writes the coins held in memory. A 4 here would mean that the old count
        // survived the deletion and came back into the store.
        game.runtime().quit();
        EXPECT_EQ(stored("Coins"), 0);
        EXPECT_THAT(game.complaints(), IsEmpty());
    }

    TEST(PauseMenu, WritesTheFeedbackMail)
    {
        Session game;
        game.frames();
        game.escape();
        game.clickButton("CommandWriteFeedbackMail.execute");
        // The whole link is compared, so the escapes must match to the letter: lower-case hex,
        // with %0a for a line break and %2b for the plus in the model's name.
        EXPECT_THAT(game.links,
            ElementsAre(
                "mailto:support@example.com?subject=FEEDBACK%2fHELP%20-%20Terravow&body=Please%20enter%20your%20"
                "message%20here%0a%0a%0a%0a________%0a%0aPlease%20Do%20Not%20Modify%20This%0a%0aModel%3a%20Driver%20"
                "1%2b%0aOS%3a%20No%20window%0a%0a________"));
    }

}
}
