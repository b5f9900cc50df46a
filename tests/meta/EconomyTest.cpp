/*
 * Follows food, coins and the energy turned into them, from the store through a win to the panels
 * and back. Food is worked out from one stored instant, at which it will be full, while a win
 * books its rewards at once and lets the display catch up. The checks therefore look at the stored
 * values first and at the visible ones after a wait. Several tests are tables that open a new
 * session for each row.
 */
#include "meta/MapPlay.h"

#include "board/state/ActionPointsManager.h"
#include "board/state/GameManager.h"
#include "meta/bar/CoinsManager.h"
#include "meta/bar/MetaAPManager.h"
#include "meta/map/AvatarToNextLevelMover.h"

namespace tv {
namespace {

    using testing::IsEmpty;

    // The energy has to be set before the win, since the rewards are counted from what is left at
    // that moment.
    void winWith(Session& game, int energy)
    {
        game.wait(0.5f);
        ActionPointsManager::Instance()->SetAPTo(energy);
        GameManager::Instance()->win();
    }

    TEST(Food, FollowsTheStoredInstant)
    {
        // One food comes back every 30 minutes, up to 7. With 45 minutes to go two are missing,
        // which makes 5, and the next is 15 minutes away. With 200 minutes to go all seven are
        // missing, and the first comes at 180, so in 20. Text that is no date counts as full.
        const struct {
            std::string fullAt;
            int food;
            std::string countdown;
        } cases[] = {
            {"Thu, 17 Dec 2026 11:00:00 GMT", 7, "Max."},
            {"Thu, 17 Dec 2026 12:09:06 GMT", 6, "More in: 9:05"},
            {"Thu, 17 Dec 2026 12:45:00 GMT", 5, "More in: 14:59"},
            {"Thu, 17 Dec 2026 15:20:00 GMT", 0, "More in: 19:59"},
            // As after the clock was set back: the first food comes when the full instant is three hours away.
            {"Fri, 18 Dec 2026 12:00:00 GMT", 0, "More in: 20:59:59"},
            {"next Tuesday", 7, "Max."},
        };
        for (const auto& expected : cases) {
            Session game({.stored = {"Level=2", "FullRecharge=" + expected.fullAt}});
            // The session's clock starts at noon, so after 0.6 seconds the displays stand just
            // below the round figure, as in 14:59 for 15 minutes.
            game.wait(0.6f);
            EXPECT_EQ(food(), expected.food) << expected.fullAt;
            EXPECT_TRUE(game.showsText(expected.countdown)) << expected.fullAt;
        }
    }

    TEST(Food, ReturnsWithTheClockAndAcrossASuspension)
    {
        Session game({.stored = {"Level=2", c_noFood}});
        game.frames();
        game.click(objectNamed("Level2"));
        game.wait(2);
        EXPECT_EQ(world().sceneName(), "0_MainMenu");
        EXPECT_TRUE(game.showsText("Out of food"));

        // Time passes in one jump while the game runs. The food that arrives also takes the panel
        // away by itself.
        game.moveClock(20 * 60);
        game.frames(2);
        EXPECT_EQ(food(), 1);
        EXPECT_FALSE(game.showsText("Out of food"));

        game.runtime().suspend();
        game.moveClock(2 * 60 * 60);
        game.runtime().resume();
        // Read before any frame has run after the return. Two hours are four times 30 minutes, so
        // 1 + 4 = 5.
        EXPECT_EQ(food(), 5);
    }

    TEST(Food, ARefillCostsACoinAndGoesOnWithTheLaunch)
    {
        // Without a coin the click changes nothing. With one, the refill brings 7 food and the
        // launch that was waiting takes 1 of them, which leaves 6. The coins end at 0 either way.
        for (const int coins : {0, 1}) {
            Session game({.stored = {"Level=2", c_noFood, "Coins=" + std::to_string(coins)}});
            game.frames();
            game.click(objectNamed("Level2"));
            game.clickButton("RegenerateFood.regenerate");
            game.wait(2);
            EXPECT_EQ(world().sceneName(), coins ? "2" : "0_MainMenu");
            EXPECT_EQ(food(), coins ? 6 : 0);
            EXPECT_EQ(stored("Coins"), 0);
        }
    }

    TEST(Food, TheCountdownEndsWhenTheFoodComes)
    {
        Session game({.stored = {"Level=2", "FullRecharge=Sat, 19 Dec 2026 12:00:00 GMT"}});
        game.wait(0.6f);
        // The full instant is 48 hours away and the first food comes three hours before it, so 45
        // hours remain, less the moment waited.
        EXPECT_TRUE(game.showsText("More in: 44:59:59"));
        game.moveClock(30 * 60);
        game.frames();
        EXPECT_TRUE(game.showsText("More in: 44:29:59"));

        // Stops a fraction of a second short, where the countdown already reads zero but the food
        // has not come yet. The two must not contradict each other after the next half second.
        game.moveClock(44 * 60 * 60 + 29 * 60 + 59);
        game.frames();
        EXPECT_EQ(food(), 0);
        EXPECT_TRUE(game.showsText("More in: 0:00"));
        game.wait(0.5f);
        EXPECT_EQ(food(), 1);
        EXPECT_TRUE(game.showsText("More in: 29:59"));
        // The food came without the stored instant being rewritten, because its number is derived
        // from that instant.
        EXPECT_EQ(preferences().getText("FullRecharge", ""), "Sat, 19 Dec 2026 12:00:00 GMT");
    }

    TEST(Food, ADateInTheFarFutureDoesNotStarveThePlayer)
    {
        Session game({.stored = {"Level=2", "FullRecharge=Fri, 31 Dec 9999 00:00:00 GMT"}});
        game.frames();
        game.moveClock(31 * 60);
        game.frames();
        // The distance to the full instant is not taken at face value here: half an hour is enough
        // for the first food, unlike with the date two days ahead, which is counted down in full.
        EXPECT_EQ(food(), 1);
    }

    TEST(Rewards, AreBookedAtOnceAndThenShown)
    {
        // Only energy beyond the level's best counts: with a best of 5, a win with 7 adds 2, and
        // one with 3 adds nothing. From the start a reward costs 8, so a pool of 7 and a win with
        // 10 make 17, which pays for two and leaves 1. In the last two rows 10 + 12 = 22 is used
        // up by two rewards, and the stored Reward decides which kinds they are.
        const struct {
            std::vector<std::string> store;
            int energy, pool, best, coins, food;
            std::string line;
        } cases[] = {
            {{}, 5, 5, 5, 0, 0, ""},
            {{"Reward77=5"}, 7, 2, 7, 0, 0, ""},
            {{"Reward77=7"}, 3, 0, 7, 0, 0, ""},
            {{}, 8, 0, 8, 1, 0, "You earned 1 coin!"},
            {{"MetaAP=7"}, 10, 1, 10, 1, 1, "You earned 1 coin and 1 food!"},
            {{"MetaAP=10", "Tier=6", "Reward=8"}, 12, 0, 12, 1, 1, "You earned 1 food and 1 coin!"},
            {{"MetaAP=10", "Tier=6", "Reward=3"}, 12, 0, 12, 0, 2, "You earned 2 food!"},
        };
        std::optional<Vec2> trayOfFirstWin;
        // Taken by value, since the row's store is extended below.
        for (auto expected : cases) {
            SCOPED_TRACE(testing::PrintToString(expected.store));
            // Starting without food makes the food that was earned readable as the plain number.
            expected.store.push_back(c_noFood);
            Session game = plainLevel("77", expected.store);
            winWith(game, expected.energy);
            // No frame has run since the win, so these values are booked before anything is shown.
            // The visible coins still stand at 0.
            EXPECT_EQ(stored("MetaAP"), expected.pool);
            EXPECT_EQ(stored("Reward77"), expected.best);
            EXPECT_EQ(food(), expected.food);
            EXPECT_EQ(CoinsManager::Instance()->iVisibleCurrentCoins(), 0);

            // Long enough for the display to finish: the energy has run down to 0 and the visible
            // numbers have reached the booked ones.
            game.wait(5);
            EXPECT_EQ(ActionPointsManager::Instance()->actionPoints, 0);
            EXPECT_EQ(MetaAPManager::Instance()->iVisibleMetaAP(), expected.pool);
            EXPECT_EQ(CoinsManager::Instance()->iVisibleCurrentCoins(), expected.coins);
            EXPECT_EQ(objectNamed("EarnedText").get<UiText>()->text(), expected.line);
            EXPECT_THAT(game.complaints(), IsEmpty());

            // The card keeps room for the line only while there is one.
            const Rect card = objectNamed("WinScreen").get<UiRect>()->screenRect();
            const Rect tray = objectNamed("RewardTray").get<UiRect>()->screenRect();
            const Rect line = objectNamed("EarnedText").get<UiRect>()->screenRect();
            if (expected.line.empty()) {
                // Without the line, the gap above the tray stays below twice the gap at its side.
                // With it, the line must fit between the top of the card and the tray.
                EXPECT_LT(tray.y - card.y, 2 * (tray.x - card.x));
            } else {
                EXPECT_GT(line.y, card.y);
                EXPECT_LE(line.max().y, tray.y);
            }
            // Batteries aim at the tray as they set off, so naming a reward must not move it.
            EXPECT_EQ(tray.center(), trayOfFirstWin.value_or(tray.center()));
            // The first row has nothing to compare with and sets the measure, and each later row
            // is held to it whether or not it names a reward.
            trayOfFirstWin = tray.center();
        }
    }

    TEST(Rewards, OnlyTheNewestLevelUnlocksAnother)
    {
        // A win unlocks only when the level is the newest of its own kind. Replaying 77 with 80
        // open changes nothing, and the bonus level Z77 leaves Level at 77 although the numbers
        // match.
        const struct {
            std::string scene, key;
            int before, after;
        } cases[] = {
            {"77", "Level", 77, 78}, {"77", "Level", 80, 80}, {"Z77", "BonusLevel", 77, 78}, {"Z77", "Level", 77, 77}};
        for (const auto& expected : cases) {
            Session game = plainLevel(expected.scene, {expected.key + "=" + std::to_string(expected.before)});
            winWith(game, 1);
            const bool unlocks = expected.after != expected.before;
            EXPECT_EQ(stored(expected.key), expected.after);
            // An unlock is the only thing here that flushes. Without one, the win's other writes
            // are still waiting.
            EXPECT_EQ(preferences().flushCount(), unlocks ? 1 : 0);
            EXPECT_EQ(static_cast<bool>(AvatarToNextLevelMover::Instance()), unlocks);
        }
    }

    TEST(Rewards, ANextLevelThatCannotLoadGivesBackItsFoodAndLeavesThePanelLive)
    {
        for (const BrokenLevel::Damage& damage : BrokenLevel::c_damages) {
            // Set up outside the loop over the buttons, so both are tried against the same damage.
            const BrokenLevel broken("3", damage);
            for (const std::string button : {"retry", "backToMenu"}) {
                SCOPED_TRACE(damage.text + (" then " + button));
                Session game({.stored = {"Level=3", "SceneSeenLevel=3", c_fiveFood}, .scene = "2"});
                winWith(game, 1);
                game.wait(5);
                game.clickButton("WinButtonsScript.nextLevel");
                // The food is taken on the click, before the level is known to load. Once the load
                // has failed it is given back, and the game is still in level 2.
                EXPECT_EQ(food(), 4);
                game.wait(3);
                EXPECT_EQ(world().sceneName(), "2");
                EXPECT_EQ(food(), 5);
                ASSERT_EQ(game.complaints().size(), 1u);
                EXPECT_THAT(game.complaints().front(), testing::HasSubstr(damage.complaint));

                game.clickButton("WinButtonsScript." + button);
                // Each button proves that the panel still works: a retry takes a food again, from
                // 5 to 4, and the other leads to the map.
                if (button == "retry")
                    EXPECT_EQ(food(), 4);
                else
                    EXPECT_TRUE(reaches(game, "0_MainMenu"));
            }
        }
    }

    TEST(StoredValues, HoweverBadLeaveTheGamePlayable)
    {
        // The two ends of the int range, a negative number just below zero, and text that is no
        // number. Each is put into all eight keys at once.
        for (const std::string value : {"-2147483648", "-1", "2147483647", "many"}) {
            SCOPED_TRACE(value);
            std::vector<std::string> store;
            for (const char* key :
                {"Level", "BonusLevel", "Coins", "MetaAP", "Tier", "Reward", "Reward77", "FullRecharge"})
                store.push_back(key + ("=" + value));
            Session game = plainLevel("77", store);
            // A win adds to what was stored, so the largest int gets a chance to overflow and the
            // negative ones to show through.
            winWith(game, 12);
            game.wait(5);
            EXPECT_GE(CoinsManager::Instance()->iVisibleCurrentCoins(), 0);
            EXPECT_THAT(stored("MetaAP"), testing::AllOf(testing::Ge(0), testing::Lt(11)));

            game.clickButton("WinButtonsScript.backToMenu");
            game.wait(1);
            EXPECT_TRUE(isPressable("Level1"));
            EXPECT_THAT(game.complaints(), IsEmpty());
        }
    }

}
}
