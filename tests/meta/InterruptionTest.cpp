/*
 * Interrupts the game at four awkward moments and checks that nothing booked is lost and that play
 * goes on. A Moment pairs a function that brings a session to such a point with one that plays on
 * from there, and the fixture runs each of them through a suspension, through quitting and through
 * an end in the background. For the last two, a save folder shared by consecutive sessions carries
 * the progress from one to the next.
 */
#include "meta/MapPlay.h"

#include "meta/bar/CoinsManager.h"
#include "meta/bar/MetaAPManager.h"
#include "support/Level.h"

#include <filesystem>
#include <unistd.h>

namespace tv {
namespace {

    void stopMidDig(Session& game)
    {
        game.wait(1.5f);
        const int before = energy();
        game.tapWorld(cell(0, 1).x, cell(0, 1).z);
        game.frames(10);
        // Pins the moment between two states: the dig has begun, as a walk or as energy spent, but
        // the cell is not open yet. A failed assertion here leaves only this helper, and the test
        // itself runs on.
        ASSERT_TRUE(AStarAI::Instance()->bIsWalking() || energy() < before);
        ASSERT_FALSE(nodeAt(cell(0, 1)));
    }

    void stopMidReward(Session& game)
    {
        game.wait(0.5f);
        // Of the 10 energy, 8 pay for a coin and 2 stay in the pool.
        ActionPointsManager::Instance()->SetAPTo(10);
        GameManager::Instance()->win();
        ASSERT_TRUE(game.waitUntil([] { return MetaAPManager::Instance()->iVisibleMetaAP() > 0; }));
        // The fourth coin is booked by now but not yet shown, which is the state to be
        // interrupted.
        ASSERT_EQ(CoinsManager::Instance()->iVisibleCurrentCoins(), 3);
    }

    void stopMidSpeech(Session& game)
    {
        arriveWithMover(game, "MoverAfter1");
        ASSERT_TRUE(game.waitUntil([] { return SpeechBubble::Instance()->bActive(); }));
        game.wait(0.3f);
    }

    void stopMidLaunch(Session& game)
    {
        world().loadScene(0);
        game.frames(2);
        game.click(objectNamed("Level2"));
        game.wait(0.7f);
        // The launch is under way and its food is paid, but the next scene has not been loaded.
        ASSERT_EQ(world().sceneIndex(), 0);
    }

    bool finishesTheDig(Session& game)
    {
        return game.waitUntil([] { return nodeAt(cell(0, 1)) && energy() == 5; });
    }
    bool paysTheCoin(Session& game)
    {
        game.wait(5);
        return game.showsText("You earned 1 coin!");
    }
    bool launches(Session& game) { return reaches(game, "2"); }
    // At least one speech must still be there to tap through, so a talk swallowed by the
    // interruption counts as a failure.
    bool talksOnAndLaunches(Session& game) { return tapThroughSpeeches(game) > 0 && launches(game); }

    struct Moment {
        const char* name;
        void (*reach)(Session&);
        bool (*goesOn)(Session&);
        /// What is booked by then.
        int coins, metaAP, food;
    };

    // GoogleTest finds this by its signature. The name also becomes part of the test's name, so it
    // may hold only letters, digits and underscores.
    void PrintTo(const Moment& moment, std::ostream* stream) { *stream << moment.name; }

    class Interruption : public testing::TestWithParam<Moment> {
    protected:
        void TearDown() override { std::filesystem::remove_all(m_saves); }

        Session startLevel() const
        {
            return playScene("base: Level\nboard: {picture: \"1 1 T\\n1 S 1\", maze: false}\nset:\n"
                             "  GridBuilder: {resourceFieldCount: 0, m_iLineRemoverTiles: 0}\n"
                             "  CameraManager: {m_bShowIntro: false}",
                {.saveFolder = m_saves, .stored = {"Level=2", "Coins=3"}, .scene = "77"});
        }

        void expectTheNextStartToFindWhatWasBooked() const
        {
            // Nothing is put into the store, so everything found comes from the folder. The clock
            // stands five minutes later than at the first start, too short for a spent food to
            // come back.
            Session game({.saveFolder = m_saves, .clock = "2026-12-17T12:05:00Z"});
            game.wait(1);
            EXPECT_EQ(CoinsManager::Instance()->iVisibleCurrentCoins(), GetParam().coins);
            EXPECT_EQ(MetaAPManager::Instance()->iVisibleMetaAP(), GetParam().metaAP);
            EXPECT_EQ(food(), GetParam().food);
            game.click(objectNamed("Level2"));
            EXPECT_TRUE(launches(game));
            EXPECT_THAT(game.complaints(), testing::IsEmpty());
        }

    private:
        // The process id keeps test processes that run side by side out of each other's folder.
        std::string m_saves = fmt::format("{}terravow-interrupted-{}", testing::TempDir(), getpid());
    };

    TEST_P(Interruption, GoesOnAfterASuspension)
    {
        Session game = startLevel();
        GetParam().reach(game);
        game.runtime().suspend();
        // A minute in the background is also too short to bring back a food, so the booked number
        // must still hold.
        game.wait(60);
        game.runtime().resume();
        EXPECT_EQ(food(), GetParam().food);
        EXPECT_TRUE(GetParam().goesOn(game));
        EXPECT_EQ(CoinsManager::Instance()->iVisibleCurrentCoins(), GetParam().coins);
        EXPECT_THAT(game.complaints(), testing::IsEmpty());
    }

    TEST_P(Interruption, LosesNothingToQuittingOrToAnEndInTheBackground)
    {
        // Leaving by suspend, the session is destroyed without ever being resumed, as when the
        // system ends an app in the background.
        for (const auto leave : {&Runtime::quit, &Runtime::suspend}) {
            {
                Session game = startLevel();
                GetParam().reach(game);
                (game.runtime().*leave)();
                EXPECT_THAT(game.complaints(), testing::IsEmpty());
            }
            expectTheNextStartToFindWhatWasBooked();
            // Empties the folder for the second way of leaving, which would otherwise start from
            // the first one's saves. The framework calls it once more at the end, and removing a
            // folder that is gone is no error.
            TearDown();
        }
    }

    // Each level starts with 3 coins and 7 food. The reward has booked one coin and 2 energy, and
    // the launch has taken one food.
    INSTANTIATE_TEST_SUITE_P(Mid, Interruption,
        testing::Values(Moment {"Dig", stopMidDig, finishesTheDig, 3, 0, 7},
            Moment {"Speech", stopMidSpeech, talksOnAndLaunches, 3, 0, 7},
            Moment {"Reward", stopMidReward, paysTheCoin, 4, 2, 7},
            Moment {"Launch", stopMidLaunch, launches, 3, 0, 6}),
        testing::PrintToStringParamName());

}
}
