/*
 * Follows energy from the change of points through the flying batteries to the bars, and on to the
 * panels that a loss or a win brings up. Spending and gaining go through DisplayPointChange, so
 * the flights, the counter and the bars take part as in play. Because they run over time, the
 * waits are part of what is tested: a check placed before or after an arrival expects different
 * numbers. The later tests press the panels' buttons and compare the scene, the food and the coins
 * that result.
 */
#include "core/save/SaveGame.h"
#include "meta/bar/CoinsManager.h"
#include "meta/food/FoodManager.h"
#include "platform/ui/Widgets.h"
#include "view/OpenField.h"
#include "view/avatar/Footsteps.h"
#include "view/energy/DisplayPointChange.h"
#include "view/energy/FlyingEffects.h"
#include "view/energy/OverheadEnergy.h"
#include "view/pointers/ArrowsManager.h"

#include <set>

namespace tv {

namespace {
    using State = GameManager::GameState;

    State state() { return GameManager::Instance()->eGameState(); }
    void spend(int points) { DisplayPointChange::Instance()->ShowDecrease(points, c_right, false); }
    void gain(int points) { DisplayPointChange::Instance()->ShowIncrease(points, c_right); }
    int food() { return FoodManager::Instance()->iCurrentFood(); }

    // Goes by what the player sees instead of the counter, so the two can be compared while
    // batteries are under way.
    int litBars()
    {
        const auto images = objectNamed("Bars").getAllBelow<UiImage>();
        return static_cast<int>(std::ranges::count_if(
            images, [](Handle<UiImage> image) { return image->object().name() == "Charge" && image->opacity > 0; }));
    }

    /// Runs frames until another scene, or the same one anew, has loaded.
    bool waitForLoad(Session& session)
    {
        // The scene's name would not reveal a reload of the same scene, but the handle of the old
        // manager turns false when that manager is destroyed.
        const Handle<GameManager> game = GameManager::Instance();
        return session.waitUntil([game] { return !game; }, 1);
    }
}

TEST(EnergyDisplay, BatteriesLeaveTheTopBarsAtOnceAndGainsCountOnArrival)
{
    Session session = playScene(openField());
    session.wait(c_settleTime);
    EXPECT_EQ(litBars(), 6);

    session.tapWorld(1, 0);
    // Waits for the first change and then expects the full price of 2 to be gone, so the points
    // may not leave one by one.
    ASSERT_TRUE(session.waitUntil([] { return energy() != 6; }));
    EXPECT_EQ(energy(), 4);
    session.wait(0.5f);
    EXPECT_EQ(litBars(), 4);
    const auto batteries = world().findAll<BatteryToAction>();
    ASSERT_EQ(batteries.size(), 2u);
    EXPECT_LT(distance(batteries[0]->position(), Vec3(1, 3, 0)), 0.001f);

    gain(3);
    session.wait(0.3f);
    // During the flight the gain stands in the expected increase and not yet in the energy. Once
    // it has landed, 4 + 3 = 7 bars are lit and nothing is expected any more.
    EXPECT_EQ(energy(), 4);
    EXPECT_EQ(DisplayPointChange::Instance()->iExpectedIncrease(), 3);
    session.wait(0.3f);
    EXPECT_EQ(litBars(), 7);
    EXPECT_EQ(DisplayPointChange::Instance()->iExpectedIncrease(), 0);
    // The landed effect still exists, so its place can be projected onto the screen. With four
    // bars lit, the first gained battery belongs in Bar4.
    const Vec2 landed = levelCamera().m_mainCam->worldToScreen(world().find<ActionToBattery>()->position());
    EXPECT_TRUE(rectOf("Bar4").contains(landed));

    session.wait(2.1f);
    EXPECT_FALSE(world().find<FlyingEffect>());
}

TEST(EnergyDisplay, MoreEnergyThanBarsUsesTheLastBar)
{
    Session session = playScene(openField() + "  ActionPointsManager: {actionPoints: 9}");
    session.wait(c_settleTime);
    spend(1);
    session.wait(0.5f);
    // The 9 points set here come on top of the 6 the field starts with: 9 + 6 - 1 = 14. That is
    // more than the twelve bars can show, so all of them stay lit.
    EXPECT_EQ(energy(), 14);
    EXPECT_EQ(litBars(), 12);
    EXPECT_THAT(session.complaints(), testing::IsEmpty());
}

TEST(OverheadEnergy, StandsOnTheAvatarAndItsTextRisesAndFades)
{
    // Makes one child for each possible amount, named by its number, as the display shows the
    // picture whose name fits. The doubled braces come out of the formatting as single ones.
    std::string pictures;
    for (int i = 1; i <= ActionPointsManager::c_maxActionPoints; ++i)
        pictures += fmt::format("{{name: \"{}\", UiImage: {{}}}}, ", i);
    Session session = playScene(openField() + R"(
objects:
  - Canvas: {}
    children:
      - {name: Change, UiText: {text: "-1"}, MovePointChangeText: {}}
      - {name: Overhead, UiRect: {}, NewActionPointsDisplay: {}, children: [)"
        + pictures + "{name: text, UiText: {}}]}");
    const Handle<UiText> change = objectNamed("Change").get<UiText>();
    session.wait(c_settleTime);
    // Fading and rising keep step: with a quarter of the opacity left, the text has covered three
    // quarters of its 72 pixels, from 360 to 414.
    EXPECT_NEAR(change->color.a, 0.25f, 0.02f);
    EXPECT_NEAR(rectOf("Change").center().y, 360 + 0.75f * 72, 1);
    EXPECT_LT(distance(rectOf("Overhead").center(), Vec2(levelCamera().m_mainCam->worldToScreen(c_zero))), 1);

    // Going from 3 to 12 also checks that the earlier picture is hidden again.
    for (const int points : {3, 12}) {
        NewActionPointsDisplay::Instance()->UpdateEnergyBars(points);
        EXPECT_EQ(isShown("3"), points == 3);
        EXPECT_EQ(isShown("12"), points == 12);
    }
    EXPECT_LT(distance(NewActionPointsDisplay::Instance()->BatteryPos(2), c_up * 2.0f), 0.01f);
    session.wait(0.6f);
    EXPECT_FALSE(change);
}

TEST(LosePanel, ALateGainTakesTheLossBackAndOnlyLaterLossesOfferTheRefill)
{
    Session session = playScene(openField(), {.stored = {"Coins=1"}});
    session.wait(c_settleTime);
    const float meterHeight = rectOf("EnergyMeter").y;
    // One more than the 6 points at hand, which loses the level.
    spend(7);
    session.wait(1);
    EXPECT_EQ(state(), State::Lost);
    EXPECT_TRUE(session.showsText("Out of energy!"));
    EXPECT_FALSE(session.findButton("LoseScreen.fillHalfEnergy"));
    EXPECT_NEAR(rectOf("EnergyMeter").y, meterHeight - 64, 0.1f);
    EXPECT_EQ(SaveGame::Instance()->getRestarts(), 1);

    gain(1);
    // This wait is meant to run out. It watches the whole 0.8 seconds, so a refill button that
    // showed up for a moment would be caught too.
    EXPECT_FALSE(session.waitUntil([&] { return bool(session.findButton("LoseScreen.fillHalfEnergy")); }, 0.8f));
    EXPECT_EQ(state(), State::Playing);
    EXPECT_EQ(ArrowsManager::Instance()->m_fMaxHeight, 0.9f);

    // The panel of the first loss is still on its way out, and must not take the new one along.
    spend(1);
    session.wait(1);
    session.clickButton("LoseScreen.fillHalfEnergy");
    // The button locks with the press, long before the refill arrives, so the one coin cannot be
    // spent twice.
    EXPECT_FALSE(objectNamed("RefillButton").get<UiButton>()->interactable);
    session.wait(2);
    EXPECT_EQ(energy(), 12);
    EXPECT_EQ(CoinsManager::Instance()->iVisibleCurrentCoins(), 0);
    EXPECT_FALSE(session.showsText("Out of energy!"));
    EXPECT_NEAR(rectOf("EnergyMeter").y, meterHeight, 0.1f);

    spend(12);
    session.wait(1);
    session.clickButton("LoseScreen.fillHalfEnergy");
    // The second refill finds no coin, so the loss has to stand.
    session.wait(1);
    EXPECT_EQ(state(), State::Lost) << "no coin is left";
    EXPECT_THAT(session.complaints(), testing::IsEmpty());
}

TEST(LosePanel, RestartingCostsOneFoodHoweverOftenPressedAndHurriesTheIntro)
{
    for (const auto& [scene, cost] : {std::pair("901", 1), std::pair("Z91", 0)}) {
        Session session = playScene(openField(true), {.scene = scene});
        session.wait(3.5f);
        // Taken before the press, so that the change of scene is noticed however soon it comes.
        const Handle<GameManager> firstTry = GameManager::Instance();
        session.clickButton("LoseScreen.restart");
        // The second press comes while the first restart is still under way, and the food below
        // must fall by 1 and not by 2.
        if (cost > 0)
            session.clickButton("LoseScreen.restart");
        ASSERT_TRUE(session.waitUntil([&] { return !firstTry; }, 0.6f));
        EXPECT_EQ(world().sceneName(), scene);
        EXPECT_EQ(food(), FoodManager::c_iMaxFood - cost);
        // A first start shows its intro for three seconds, a restart has to be through in about
        // one.
        EXPECT_TRUE(session.waitUntil([] { return !levelCamera().bIntro(); }, 1.1f));
        EXPECT_FALSE(world().findByName("RetryInformer"));

        session.clickButton("LoseScreen.restart");
        EXPECT_TRUE(waitForLoad(session)) << "the new scene takes presses again";
    }
}

TEST(WinPanel, TheEnergyBarLeavesForTheMetaBarOnlyOnceItHasFedThePanel)
{
    Session session = playScene(openField());
    session.wait(c_settleTime);
    ASSERT_GT(energy(), 1);
    // The meter counts as covered when two opposite corners lie inside the meta bar's back.
    const auto covered = [] {
        const Rect meter = rectOf("EnergyMeter");
        const Rect bar = rectOf("MetaBarBack");
        return bar.contains(meter.min()) && bar.contains(meter.max());
    };
    GameManager::Instance()->win();
    session.wait(1);
    EXPECT_GT(energy(), 0);
    EXPECT_FALSE(covered()) << "the batteries leave from a bar in sight";
    EXPECT_TRUE(session.waitUntil([] { return energy() == 0; }, 5));
    // It leaves once the last battery is in its socket, and soon after.
    const Vec2 place = rectOf("EnergyMeter").min();
    // A landed battery lives on for a while, so its mere existence proves nothing. Its elapsed
    // time, read from its serialized fields, tells whether the flight is over.
    const auto inFlight = [] {
        return std::ranges::any_of(world().findAll<BatteryToAction>(), [](const Handle<BatteryToAction>& battery) {
            return classOf(*battery).write(battery.get())["m_fPassedTime"].asFloat() <= BatteryToAction::fDuration();
        });
    };
    ASSERT_TRUE(inFlight());
    // Stops at the first frame in which the meter has moved, so the next check looks at the very
    // moment it starts to leave.
    EXPECT_TRUE(session.waitUntil([&] { return rectOf("EnergyMeter").min() != place; }, 1));
    EXPECT_FALSE(inFlight());
    session.wait(1);
    EXPECT_TRUE(covered()) << "an emptied bar would read like a loss";
}

TEST(WinPanel, EachButtonLeadsOnForItsPrice)
{
    struct Case {
        const char* scene;
        const char* button;
        const char* stored;
        const char* destination;
        int cost;
    };
    // The two retries of 911 differ in the stored level alone: with 999 the scene loads again for
    // one food, with 911 the way leads to the menu for nothing.
    const Case cases[] = {
        {"Z88", "nextLevel", "BonusLevel=99", "Z89", 1},
        {"Z89", "nextLevel", "BonusLevel=99", "0_MainMenu", 0},
        {"911", "retry", "Level=999", "911", 1},
        {"911", "backToMenu", "Level=999", "0_MainMenu", 0},
        {"911", "retry", "Level=911", "0_MainMenu", 0},
    };
    // Gives the step from Z88 a scene to arrive in.
    sharedAssets().defineScene("Z89", openField());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        // The best result is already stored, so the win pays no food.
        Session session
            = playScene(openField(), {.stored = {c.stored, "Reward" + std::string(c.scene) + "=12"}, .scene = c.scene});
        session.wait(c_settleTime);
        GameManager::Instance()->win();
        // Energy gained after the win must not send a battery to the bars.
        gain(1);
        EXPECT_FALSE(world().find<ActionToBattery>());
        session.wait(6);

        session.clickButton(std::string("WinButtonsScript.") + c.button);
        if (c.cost > 0) {
            // A second button pressed while the first is being carried out must change neither the
            // destination nor the price.
            session.clickButton("WinButtonsScript.retry");
            ASSERT_TRUE(waitForLoad(session));
        }
        EXPECT_EQ(world().sceneName(), c.destination);
        EXPECT_EQ(food(), FoodManager::c_iMaxFood - c.cost);
    }
}

TEST(Footsteps, AWalkLeavesPrintsThatFadeAndRepeatsNoStepBeforeAllWereHeard)
{
    Session session = playScene(openField());
    session.wait(c_settleTime);
    // Drops what was heard before, so that the five steps alone are counted.
    session.sounds.clear();
    for (int step = 0; step < 5; ++step) {
        world().find<ShoePrintSpawner>()->spawnLeftShoePrint();
        session.wait(0.3f);
    }
    // A set keeps each sound once, so five entries from five steps mean that none was repeated.
    EXPECT_EQ(std::set(session.sounds.begin(), session.sounds.end()).size(), 5u);
    EXPECT_EQ(world().findAll<ShoeprintFading>().size(), 5u);
    session.wait(5);
    EXPECT_FALSE(world().find<ShoeprintFading>());
}

}
