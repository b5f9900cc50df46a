/*
 * Plays story scenes and checks tutorials, speech bubbles, presentation commands and one level's
 * closing heart as the player meets them. Many tests append YAML to an open field, let time pass
 * in a Session, tap, and then read texts, rectangles and managers. Script entries become objects
 * named Step1, Step2 and so on in their order, which is how commands chain to each other and how
 * run starts one by hand. Input is queued and taken one press or release a frame, so some tests
 * separate the moment of a click from the moment it arrives.
 */
#include "board/grid/GridBuilder.h"
#include "core/Helpers.h"
#include "core/commands/Command.h"
#include "core/tweens/TransformTweens.h"
#include "meta/bar/CoinsManager.h"
#include "meta/food/FoodManager.h"
#include "platform/animation/Animator.h"
#include "platform/data/Template.h"
#include "platform/input/Input.h"
#include "platform/render/Drawables.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Graphics.h"
#include "scripting/speech/SpeechBubble.h"
#include "scripting/tutorial/TutorialManager.h"
#include "view/OpenField.h"
#include "view/energy/DisplayPointChange.h"
#include "view/look/AdjustColorsToWorld.h"
#include "view/pointers/ArrowsManager.h"

#include <regex>

namespace tv {

namespace {
    /// On the top of the HUD, where a tap digs nothing.
    constexpr Vec2 c_offBoard {240, 715};

    // Runs the command directly, with no tap or trigger. The named object must exist and carry a
    // Command.
    void run(std::string_view name) { objectNamed(name).get<Command>()->execute(); }
    // The head's position is in screen pixels, so tests can compare it with rectangles and
    // projected world points.
    Vec2 arrowTip() { return objectNamed("TutorialPointerHead").position(); }

    // The first step pauses and points at a HUD element, the second points at a cell without
    // pausing, the third has no pointer. Only the first two name a follower, so Step4 must be run
    // by hand to end the tutorial.
    constexpr const char* c_tutorial = R"(
script:
  - CommandTutorialInstruction:
      m_bAtStart: true
      m_eTutorialMode: UIPos
      m_rtScreenPosTarget: EnergyMeter
      m_eTapToContinueMode: PauseUntilTap
      m_tutInstruction: {m_strText: First, m_cmdAfterTapped: Step2}
  - CommandTutorialInstruction:
      m_eTapToContinueMode: NoPauseUntilTap
      m_tutInstruction: {m_strText: Second, m_v2TargetPos: [1, 2], m_cmdAfterTapped: Step3}
  - CommandTutorialInstruction: {m_eTutorialMode: NoPointer, m_tutInstruction: {m_strText: Third}}
  - CommandTutorialInstruction: {m_eTutorialMode: EndTutorial}
)";
}

TEST(Tutorial, WaitsForTheIntroThenPointsPausesAndChainsAsEachStepAsks)
{
    Session session = playScene(openField(true) + c_tutorial, {.screen = {720, 1280}});
    const Vec2 offBoard {360, 1275};
    session.wait(2.9f);
    EXPECT_FALSE(session.showsText("First"));
    // By 3.1 seconds the tutorial has begun and hidden the pause button, but its text does not
    // accept a tap yet.
    session.wait(0.2f);
    EXPECT_FALSE(isShown("HudPauseButton"));
    session.tap(offBoard);
    session.wait(1);
    EXPECT_TRUE(session.showsText("First") && isPaused()) << "that tap came too early";
    EXPECT_LT(distance(arrowTip(), rectOf("EnergyMeter").center()), 2);
    // The minimum height is a fraction of the screen's height, so 1280 turns it into pixels to
    // compare with the box's top edge.
    EXPECT_NEAR(ArrowsManager::Instance()->m_fMinHeight * 1280, rectOf("TutorialBox").max().y, 0.1f);

    // The second step asks for no pause, yet the first one's pause is still on after 0.3 seconds
    // and gone by 0.8.
    session.tap(offBoard);
    session.wait(0.3f);
    EXPECT_TRUE(session.showsText("Second") && isPaused());
    session.wait(0.5f);
    EXPECT_FALSE(isPaused());
    // Target [1, 2] means x and z, the point {1, 0, 2} on the ground.
    EXPECT_LT(distance(arrowTip(), Vec2(levelCamera().m_mainCam->worldToScreen({1, 0, 2}))), 2);

    // The first tap closes Second. The next one meets Third, which sets no tap mode, and must
    // leave it open.
    session.tap(offBoard);
    session.wait(1);
    session.tap(offBoard);
    EXPECT_TRUE(session.showsText("Third"));
    EXPECT_FALSE(isPaused() || isShown("TutorialPointer") || levelCamera().m_bEnableFreeMode);

    run("Step4");
    session.frames(2);
    EXPECT_FALSE(TutorialManager::Instance()->bActive());
    EXPECT_TRUE(isShown("HudPauseButton") && levelCamera().m_bEnableFreeMode);
    EXPECT_EQ(ArrowsManager::Instance()->m_fMinHeight, 0);
    EXPECT_THAT(session.complaints(), testing::IsEmpty());
}

TEST(Tutorial, StepsAsideForTheLosePanelAndReturns)
{
    Session session = playScene(openField() + c_tutorial);
    session.wait(c_settleTime);
    // The tap made while the lose panel is up must not use up the first step: the step is back
    // once a point is gained, and still chains to the second.
    DisplayPointChange::Instance()->ShowDecrease(6, c_zero, false);
    session.tap(c_offBoard);
    EXPECT_FALSE(TutorialManager::Instance()->bActive());
    DisplayPointChange::Instance()->ShowIncrease(1, c_zero);
    session.wait(1);
    EXPECT_TRUE(session.showsText("First") && isPaused());
    session.tap(c_offBoard);
    session.wait(0.2f);
    EXPECT_TRUE(session.showsText("Second"));
}

TEST(Tutorial, RingsItsTargetWhollyOnTheScreenAndTipsItWhereTheLineComesIn)
{
    Session session = playScene(openField() + R"(
script:
  - CommandTutorialInstruction: {m_eTutorialMode: UIPos, m_rtScreenPosTarget: EnergyMeter}
  - CommandTutorialInstruction: {m_eTutorialMode: UIPos, m_rtScreenPosTarget: ZoomButton}
  - CommandTutorialInstruction: {m_tutInstruction: {m_v2TargetPos: [1, 1]}}
)",
        {.screen = {720, 1280}});
    session.wait(c_settleTime);
    // The ring only ever breathes in, so at rest it is at its largest.
    Object& ring = objectNamed("PointerRing");
    // With the animator off the scale stays where it is set, so the measurements do not depend on
    // the moment they are taken.
    ring.get<Animator>()->setEnabled(false);
    ring.setLocalScale(Vec3(1));

    const Camera& eye = *levelCamera().m_mainCam;
    // Cell [1, 1] reaches half a unit to each side, from 0.5 to 1.5 in x and z. Its two projected
    // corners make the screen rectangle.
    const Vec2 cellLow(eye.worldToScreen({0.5f, 0, 0.5f}));
    const Vec2 cellHigh(eye.worldToScreen({1.5f, 0, 1.5f}));
    const Rect cell {cellLow.x, cellLow.y, cellHigh.x - cellLow.x, cellHigh.y - cellLow.y};
    const std::pair<const char*, Rect> cases[]
        = {{"Step1", rectOf("EnergyMeter")}, {"Step2", rectOf("ZoomButton")}, {"Step3", cell}};
    for (const auto& [step, target] : cases) {
        SCOPED_TRACE(step);
        run(step);
        session.wait(0.3f);
        const Rect around = rectOf("PointerRing");
        EXPECT_GE(around.x, 0);
        EXPECT_GE(around.y, 0);
        EXPECT_LE(around.max().x, 720);
        EXPECT_LE(around.max().y, 1280);
        EXPECT_TRUE(around.x <= target.x && around.y <= target.y && around.max().x >= target.max().x
            && around.max().y >= target.max().y);
        EXPECT_LT(around.width * around.height, 2 * target.width * target.height) << "it fits, and is not just big";

        // The tip points in from the ring's edge, on the side of the line's start below the middle of the screen.
        const Vec2 apex(objectNamed("PointerTip").position());
        const Vec2 start(360, rectOf("TutorialPointer").y);
        // The size is in canvas units and positions are in pixels, so the length needs the canvas
        // scale.
        const float tipLength = objectNamed("PointerTip").get<UiRect>()->size().y * CanvasScalerHelper::fScaleFactor();
        // The apex lies inside the ring. Going back from it by the arrow's length, toward the
        // line's start, gives the point that must sit on the ring's edge.
        const Vec2 tip = apex + normalize(start - apex) * tipLength;
        EXPECT_TRUE(around.contains(apex));
        const Vec2 centre = around.center();
        const float radius = std::min(around.width, around.height) / 2;
        // Signed distance to an outline with rounded ends, whose radius is half the shorter side.
        // For a ring of 100 by 60 the straight half is (20, 0). A point 50 right of the centre is
        // (30, 0) beyond that, and 30 - 30 = 0 puts it on the edge; a point 40 right gives -10,
        // inside.
        const Vec2 beyondStraight = glm::abs(tip - centre) - (around.size() / 2.0f - radius);
        const float fromEdge = length(glm::max(beyondStraight, 0.0f))
            + std::min(std::max(beyondStraight.x, beyondStraight.y), 0.0f) - radius;
        EXPECT_LT(std::abs(fromEdge), 1.5f);
        // A point on the far edge would pass the check above. Being nearer to the start than the
        // centre is rules it out.
        EXPECT_LT(distance(start, tip), distance(start, centre));
    }
}

TEST(Tutorial, KeepsThePauseButtonAwayInTheFirstLevelUntilItEnds)
{
    Session session({.scene = "1"});
    session.wait(3.5f);
    // Not even for a frame as the HUD comes back.
    bool pauseShown = false;
    // The 30 frames after each tap are looked at one by one, and |= keeps the button's appearance
    // in a single frame from being lost.
    for (int taps = 0; taps < 2; ++taps) {
        session.tap(c_offBoard);
        for (int frame = 0; frame < 30; ++frame) {
            session.frames();
            pauseShown |= isShown("HudPauseButton");
        }
    }
    session.wait(1);
    // The digging below follows on from this text, so the test stops here if it is absent.
    ASSERT_TRUE(session.showsText("Tap the glass block to dig it away."));
    EXPECT_FALSE(pauseShown || isShown("HudPauseButton"));

    session.tapWorld(0, -1);
    session.wait(2);
    session.tapWorld(0, 0);
    session.wait(3);
    ASSERT_TRUE(session.showsText("The last chest opens the exit. Dig your way there and step in!"));
    EXPECT_FALSE(isShown("HudPauseButton"));
    // The last text still holds the button back, and closing it is what brings the button in.
    session.tap(c_offBoard);
    session.wait(0.5f);
    EXPECT_TRUE(isShown("HudPauseButton"));
}

namespace {
    /// Clicks made during a long frame come in one press or release a frame, long after the player made them.
    void clickBacklog()
    {
        // 40 clicks are 80 events, so at one a frame the queue needs 80 frames to empty.
        for (int click = 0; click < 40; ++click) {
            input().post({InputEvent::Kind::Press, 0, c_offBoard});
            input().post({InputEvent::Kind::Release, 0, c_offBoard});
        }
    }
}

TEST(Tutorial, IsClosedOnlyByAPressMadeAfterItsFirstHalfSecond)
{
    // Before the scene's first frame, and while the text ignores taps.
    for (const float madeAt : {0.0f, 0.3f}) {
        Session session = playScene(openField() + c_tutorial);
        session.wait(madeAt);
        clickBacklog();
        // Gives the queued clicks time to come in. They are judged by when they were made, so
        // First stays, while the tap that follows is new and closes it.
        session.wait(2);
        EXPECT_TRUE(session.showsText("First")) << madeAt;
        session.tap(c_offBoard);
        session.wait(0.3f);
        EXPECT_TRUE(session.showsText("Second")) << madeAt;
    }

    // Clicks made up to the delay's very last frame close nothing when they come in, yet a press made just after the
    // frame that ends the delay closes the text.
    for (const bool clicksDuringDelay : {true, false}) {
        Session session = playScene(openField() + c_tutorial);
        const TutorialManager& tutorial = *TutorialManager::Instance();
        // The flag is read from the manager's written data, so the loop below can stop on the very
        // frame that ends the delay.
        const auto delaysTaps = [&] { return classOf(tutorial).write(&tutorial)["m_bWaitForTapDelay"].asFlag(); };
        // Without the text on show the flag could still be false, and the loop would end before
        // posting a click.
        ASSERT_TRUE(session.waitUntil([&] { return session.showsText("First"); }));
        while (delaysTaps()) {
            // Two events go in and one is taken each frame, so after 30 frames about 30 are left
            // to arrive once the delay is over.
            if (clicksDuringDelay) {
                input().post({InputEvent::Kind::Press, 0, c_offBoard});
                input().post({InputEvent::Kind::Release, 0, c_offBoard});
            }
            session.frames();
        }
        if (clicksDuringDelay) {
            session.wait(2);
            EXPECT_TRUE(session.showsText("First"));
        } else {
            // A press with no release is enough, and it closes the text at once.
            session.press(c_offBoard);
            EXPECT_FALSE(session.showsText("First"));
        }
    }
}

TEST(Texts, CallWhatIsDugABlock)
{
    // What the player reads, in tutorials, speeches, the help and panels, names it in one way only.
    Assets& data = sharedAssets();
    std::vector<std::string> sentences;
    // A std::function, because the lambda has to call itself by name. A scalar counts as a
    // sentence when it contains a space, which leaves out identifiers and numbers, but single-word
    // texts too.
    const std::function<void(const Data&)> collect = [&](const Data& node) {
        if (node.isScalar() && node.asText().find(' ') != std::string::npos)
            sentences.push_back(node.asText());
        if (node.isMap() || node.isList()) {
            for (const Data& child : node.isMap() ? node.entries() : node.items())
                collect(child);
        }
    };
    for (const std::string& name : data.names(Template::c_folder))
        collect(data.definition(Template::c_folder, Data::word(name)));
    for (const std::string& scene : data.sceneNames())
        collect(data.sceneDocument(scene));
    // Whole words only: tile and Tiles match, reptile and tiled do not.
    const std::regex otherWord(R"(\b[Tt]iles?\b)");
    for (const std::string& sentence : sentences)
        EXPECT_FALSE(std::regex_search(sentence, otherWord)) << sentence;
    // With no sentences the loop above would pass as well, so this checks that the walk really
    // reached the texts.
    EXPECT_GT(sentences.size(), 100);
}

TEST(Speech, IsRevealedInWordsWithItsLineBreaks)
{
    using Steps = std::vector<std::string>;
    // The input holds a backslash and an n as two characters, which become one line break. A space
    // ends a step and stays with it. A break inside a word stays in that step, while one at the
    // start of a step stands alone. A backslash with no n after it is kept as it is, even at the
    // very end.
    const std::pair<const char*, Steps> cases[] = {
        {"", {}},
        {"one two\\nthree", {"one ", "two\nthree"}},
        {"\\nfirst \\n\\nlast", {"\n", "first ", "\n", "\n", "last"}},
        {"a\\b ends\\", {"a\\b ", "ends\\"}},
    };
    for (const auto& [text, steps] : cases)
        EXPECT_EQ(SpeechBubble::revealSteps(text), steps) << text;
}

TEST(Speech, TakesTheScreenChainsByTapsOrTimeAndGivesItBack)
{
    Session session = playScene(openField() + R"(
script:
  - CommandSpeechbubble: {m_strText: one two three four, m_strAuthor: Pip, m_cmdOnTap: Step2}
  - CommandSpeechbubble: {m_strText: aside, m_bItalic: true, m_cmdOnTap: Step3}
  - CommandSpeechbubble: {m_strText: there, _bDelay: true, m_bPause: false, m_fDuration: 1, m_transCamFocus: Far}
objects: [{name: Far, position: [2, 0, 3]}]
)");
    session.wait(c_settleTime);
    const UiText& text = *objectNamed("SpeechText").get<UiText>();
    run("Step1");
    EXPECT_EQ(text.text(), "one ");
    session.tap(c_offBoard);
    session.wait(0.5f);
    EXPECT_EQ(text.text(), "one two three four") << "a tap during the reveal does nothing";
    EXPECT_TRUE(isPaused() && session.showsText("Pip"));

    session.tap(c_offBoard);
    // A single word is one reveal step, so it is out whole at once. This bubble names no author,
    // so the first one's must not linger.
    EXPECT_EQ(text.text(), "<i>aside</i>");
    EXPECT_FALSE(isShown("EnergyMeter") || isShown("SpeechAuthor"));
    session.wait(0.5f);
    session.press(c_offBoard);
    // _bDelay puts a gap before the third bubble: nothing shows 0.9 seconds after the press, and
    // by 1.8 seconds the text is up and the camera is on Far.
    session.wait(0.9f);
    EXPECT_FALSE(text.isLive());
    session.wait(0.9f);
    EXPECT_TRUE(session.showsText("there") && isFramed({2, 0, 3}));

    // A duration of 1 closes this bubble with no tap. Nothing follows it, so the HUD, the camera's
    // place and its free mode must all come back.
    session.wait(2);
    EXPECT_FALSE(text.isLive() || isPaused());
    EXPECT_TRUE(isShown("EnergyMeter") && isFramed(c_zero) && levelCamera().m_bEnableFreeMode);
    EXPECT_THAT(session.complaints(), testing::IsEmpty());
}

TEST(Speech, ClosesWhenItsFollowerIsAlreadySpent)
{
    Session session = playScene(openField() + R"(
script:
  - CommandSpeechbubble: {m_bAtStart: true, m_strText: Hello, m_cmdOnTap: Step2}
  - CommandSpeechbubble: {enabled: false}
)");
    session.wait(1);
    // The follower is disabled and cannot take over the screen, so the tap must still close this
    // bubble.
    session.tap(c_offBoard);
    EXPECT_FALSE(isShown("SpeechBody"));
}

TEST(Speech, IsClosedOnlyByAPressMadeOnceItWaitsForOne)
{
    const std::string speech = openField() + R"(
script:
  - CommandSpeechbubble: {m_bAtStart: true, m_strText: Hello}
)";
    {
        // The braces end this session before the next one plays its scene.
        Session session = playScene(speech);
        clickBacklog();
        session.wait(2);
        EXPECT_TRUE(isShown("SpeechBody"));
        session.tap(c_offBoard);
        EXPECT_FALSE(isShown("SpeechBody"));
    }
    // Yet the first press that the text allows, once two frames have ended since it was out, still closes it.
    Session session = playScene(speech);
    const UiText& text = *objectNamed("SpeechText").get<UiText>();
    // The word comes out in one step, so this loop stops on the first frame that shows it.
    while (text.text() != "Hello")
        session.frames();
    session.frames(2);
    session.press(c_offBoard);
    EXPECT_FALSE(isShown("SpeechBody"));
}

TEST(Speech, StaysOnScreenWithItsTailTowardTheSpeaker)
{
    for (const Screen size : {Screen {480, 720}, Screen {1080, 2400}}) {
        // The raw string keeps both backslashes, YAML's double quotes reduce them to one, and the
        // reveal turns that backslash and its n into a line break.
        Session session = playScene(openField() + R"(
script:
  - CommandSpeechbubble: {m_bAtStart: true, m_transSpeaker: Speaker, m_strText: "Four\\nlines\\nof\\ntext"}
objects: [{name: Speaker}]
)",
            {.screen = size});
        session.wait(c_settleTime);
        // Two places lie far out in opposite corners, to push the bubble toward the screen's
        // edges, and two lie close to either side of the middle, to turn the tail.
        for (const Vec3 place : {Vec3(-9, 0, 9), Vec3(9, 0, -9), Vec3(-1, 0, 0), Vec3(1, 0, 0)}) {
            objectNamed("Speaker").setPosition(place);
            session.frames();
            // Allows a pixel of slack all round: for a width of 480 it runs from -1 to 481.
            const Rect display {-1, -1, size.size().x + 2, size.size().y + 2};
            const Rect body = rectOf("SpeechBody");
            const Rect tail = rectOf("SpeechTail");
            EXPECT_TRUE(display.contains(body.min()) && display.contains(body.max()));
            // Both upper corners of the tail must be inside the body, so that no gap opens between
            // the two.
            EXPECT_TRUE(body.contains({tail.x, tail.max().y}) && body.contains(tail.max()));
            EXPECT_EQ(objectNamed("SpeechTail").localScale().x, place.x > 0 ? -1 : 1);
        }
    }
}

TEST(PresentationCommands, MoveTheCameraSwitchTheHudAndTint)
{
    Session session = playScene(openField() + R"(
objects:
  - {name: Far, position: [2, 0, 3]}
  - {name: LookAway, CommandSetCamTarget: {m_transTarget: Far}}
  - {name: LookBack, CommandSetCamTarget: {}}
  - {name: Shake, CommandCamShake: {m_fDuration: 0.5, m_animCurve: 1}}
  - {name: HudOff, CommandHideHUD: {}}
  - {name: HudOn, CommandHideHUD: {m_bUnhide: true}}
  - {name: Tint, UiImage: {}, CommandSetToWorldUIColor: {m_bAtStart: true, m_image: .}}
)");
    session.frames();
    run("LookAway");
    session.wait(c_settleTime);
    EXPECT_TRUE(isFramed({2, 0, 3}));
    // A target command with no target sends the camera back to the origin.
    run("LookBack");
    session.wait(c_settleTime);
    EXPECT_TRUE(isFramed(c_zero));

    // Taken only after the camera has settled, or the rest of its travel would count as shake.
    const Vec3 resting = levelCamera().position();
    run("Shake");
    // 0.4 falls inside the 0.5 second shake, so the camera must be off its place, though by no
    // more than 0.2.
    session.wait(0.4f);
    EXPECT_THAT(distance(levelCamera().position(), resting), testing::AllOf(testing::Gt(0.01f), testing::Le(0.2f)));
    session.wait(c_settleTime);
    EXPECT_LT(distance(levelCamera().position(), resting), 0.01f);

    // No frame is run between the command and the check, so the HUD must switch at once.
    run("HudOff");
    EXPECT_FALSE(isShown("EnergyMeter") || isShown("ZoomButton") || isShown("HudPauseButton"));
    run("HudOn");
    EXPECT_TRUE(isShown("EnergyMeter") && isShown("ZoomButton") && isShown("HudPauseButton"));
    EXPECT_EQ(objectNamed("Tint").get<UiImage>()->color, world().find<AdjustColorsToWorld>()->colCurrentUIColor());
}

TEST(PresentationCommands, SwitchTheMusic)
{
    Session session = playScene(openField() + R"(
objects:
  - {name: ToMap, CommandPlayBackgroundMusic: {m_eBGMMode: WorldMap}}
  - {name: ToLevel, CommandPlayBackgroundMusic: {}}
)");
    // ToMap goes first, so that ToLevel, which relies on the default mode, has other music to
    // replace.
    for (const auto& [command, clip] : {std::pair("ToMap", "MapMusic"), {"ToLevel", "LevelMusic"}}) {
        session.wait(2);
        // Drops what was heard before, so the list holds just what the command starts, and
        // ElementsAre demands exactly one clip.
        session.sounds.clear();
        run(command);
        session.frames();
        EXPECT_THAT(session.sounds, testing::ElementsAre(clip));
    }
}

TEST(PresentationCommands, ChangeWhatIsShownAndNotWhatIsOwned)
{
    Session session = playScene(openField() + R"(
objects:
  - {name: ShowCoin, CommandVisibleUnlockCoin: {}}
  - {name: ShowFood, CommandIncreaseVisibleFood: {}}
  - {name: SettleBars, CommandUpdateActionPointsUI: {}}
)",
        {.stored = {"FullRecharge=Thu, 17 Dec 2026 12:45:00 GMT"}});
    session.wait(c_settleTime);
    // Five are owned, so the sixth icon lights up for show, while the seventh stays dim and the
    // owned count does not move.
    run("ShowFood");
    EXPECT_EQ(objectNamed("Food6").get<UiImage>()->color.a, 1);
    EXPECT_LT(objectNamed("Food7").get<UiImage>()->color.a, 1);
    EXPECT_EQ(FoodManager::Instance()->iCurrentFood(), 5);

    // The coin is visible but not owned, so spending it must fail.
    run("ShowCoin");
    EXPECT_EQ(CoinsManager::Instance()->iVisibleCurrentCoins(), 1);
    EXPECT_FALSE(CoinsManager::Instance()->buy(1));

    // One frame after the command the sixth bar is already empty and the fifth is full. With a
    // fade the sixth would still be part way.
    ActionPointsManager::Instance()->SetAPTo(5);
    run("SettleBars");
    session.frames();
    EXPECT_EQ(objectNamed("Bar6").child(0).get<UiImage>()->opacity, 0) << "without its fade";
    EXPECT_EQ(objectNamed("Bar5").child(0).get<UiImage>()->opacity, 1);
}

TEST(Story, TheLastLevelsHeartRisesClearOfEveryBlock)
{
    // Seen from above, it would cut through a block that it overlaps.
    for (const uint64_t seed : {1, 2, 3}) {
        Session level({.scene = "30", .seed = seed});
        level.wait(c_settleTime);
        // As the script unearths it.
        Object& heart = objectNamed("Heart");
        heart.setActive(true);
        heart.get<TweenScale>()->play();
        level.wait(1);
        // Starting from the opposite extremes lets the first vertex set both corners.
        Vec2 low {std::numeric_limits<float>::max()}, high {std::numeric_limits<float>::lowest()};
        // Vertices go through the object's matrix, scale included, and then lose their height.
        // What remains is the heart's bounding box seen from above.
        for (const Mesh::Vertex& vertex : heart.get<MeshRenderer>()->mesh->vertices()) {
            const Vec3 point = transformPoint(heart.matrix(), vertex.position);
            low = glm::min(low, Vec2(point.x, point.z));
            high = glm::max(high, Vec2(point.x, point.z));
        }
        // A heart still scaled down could miss the blocks without proving anything, so its full
        // width is required first.
        ASSERT_GT(high.x - low.x, 0.9f) << "it has risen";
        for (const Handle<Object>& tile : GridBuilder::Instance()->RemainingTiles()) {
            const Vec2 cell {tile->position().x, tile->position().z};
            // The boxes overlap when each starts before the other ends, in both x and z. The
            // comparison is strict, so touching is allowed: a cell at x 1 begins at 0.5, and a
            // heart that reaches exactly 0.5 is clear of it.
            EXPECT_FALSE(glm::all(glm::lessThan(low, cell + 0.5f)) && glm::all(glm::lessThan(cell - 0.5f, high)))
                << seed << ": " << cell.x << ", " << cell.y;
        }
    }
}

}
