/*
 * Drives the level camera, the edge pointers and the inset view with simulated fingers, wheel
 * turns and button clicks, then checks where known world points land on the screen. Each test
 * builds its own Session first, because the camera, the managers and the objects it then asks for
 * belong to the running scene. The usual path is to let the camera settle, act, let frames pass
 * and measure again. Scene definitions outlive a session, so a test that replaces a shipped one
 * has to put it back.
 */
#include "actors/doors/KeyScript.h"
#include "board/grid/GridBuilder.h"
#include "core/PrefabManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/UiRect.h"
#include "view/OpenField.h"
#include "view/camera/FollowCamScript.h"
#include "view/pointers/ArrowsManager.h"

namespace tv {

namespace {
    /// Puts a finger down in the middle of the screen and moves it by `step` in each of some frames.
    void drag(Session& session, Vec2 step, int frames)
    {
        // The finger stays down at the end, so the caller decides whether a release, a wheel turn
        // or a further move follows. Counting starts at 1 to make the first move differ from the
        // press.
        const Vec2 from {240, 360};
        session.press(from);
        for (int i = 1; i <= frames; ++i)
            session.move(from + step * static_cast<float>(i));
    }

    // Keeps both fingers level and equally far from x = 240, so that their distance alone changes.
    // A pinch from 200 to 100 moves them from 140 and 340 to 190 and 290. Both are lifted before
    // the wait, which leaves no finger down for the next gesture.
    void pinch(Session& session, float fromSpan, float toSpan)
    {
        session.press({240 - fromSpan / 2, 360});
        session.press({240 + fromSpan / 2, 360}, 1);
        session.move({240 - toSpan / 2, 360});
        session.move({240 + toSpan / 2, 360}, 1);
        session.release(1);
        session.release();
        session.wait(c_settleTime);
    }

    bool showsWholeBoard()
    {
        // The top tenth of the viewport does not count as visible board. Two opposite corners of
        // the nine by nine field stand for the whole of it.
        const Rect band {0, 0, 1, 0.9f};
        return band.contains(viewportPointOf({-4.5f, 0, 4.5f})) && band.contains(viewportPointOf({4.5f, 0, -4.5f}));
    }
}

TEST(LevelCamera, FramesTheAvatarAndTheWholeBoardOnEveryScreen)
{
    // The width shrinks against the height from 0.67 through 0.56 to 0.45, so a framing that suits
    // one shape by chance fails on another.
    for (const Screen size : {Screen {480, 720}, Screen {720, 1280}, Screen {1080, 2400}}) {
        SCOPED_TRACE(size.height);
        Session session = playScene(openField(), {.screen = size});
        session.wait(c_settleTime);
        EXPECT_TRUE(isFramed(c_zero));
        // The point one unit right of the centre lies one cell's share of the width away from 0.5.
        // At 6.4 cells across that share is about 0.156, and its reciprocal gives the cells back.
        EXPECT_NEAR(1 / (viewportPointOf(c_right).x - 0.5f), 6.4f, 0.5f) << "cells across";

        session.clickButton("ZoomButtonScript.toggleZoom");
        session.wait(c_settleTime);
        EXPECT_TRUE(showsWholeBoard());
        session.clickButton("ZoomButtonScript.toggleZoom");
        session.wait(c_settleTime);
        EXPECT_TRUE(isFramed(c_zero));
        EXPECT_FALSE(showsWholeBoard());
        EXPECT_THAT(session.complaints(), testing::IsEmpty());
    }
}

TEST(LevelCamera, TheZoomButtonShowsWhereItsPressTakesTheCameraOnSmallAndLargeBoards)
{
    // On three cells by three the whole board frames nearer than the close-up: a picture of bigger or smaller
    // would lie there.
    const std::string smallField = R"(
base: Level
board:
  maze: false
  picture: |
    T 0 0
    0 S 1
    0 0 0
set:
  GridBuilder: {resourceFieldCount: 0, m_iLineRemoverTiles: 0}
  CameraManager: {m_bShowIntro: false}
)";
    for (const std::string& field : {openField(), smallField}) {
        Session session = playScene(field);
        session.wait(c_settleTime);
        // Looks the image up at each call, so it reads the sprite of that moment. The name tells
        // where the next press leads: the whole-board icon stands there during the close-up.
        const auto icon = [] { return objectNamed("ZoomButton").findChild("Icon")->get<UiImage>()->sprite->name(); };
        const GridBuilder& board = *GridBuilder::Instance();
        const float span = distance(board.v3UpperLeft(), board.v3LowerRight());
        SCOPED_TRACE(span);
        // Has to be taken before the first toggle, as the height to compare the whole-board view
        // with.
        const float closeHeight = levelCamera().position().y;

        EXPECT_EQ(icon(), "IconWholeBoard");
        session.clickButton("ZoomButtonScript.toggleZoom");
        session.wait(c_settleTime);
        const Rect band {0, 0, 1, 0.9f};
        EXPECT_TRUE(band.contains(viewportPointOf(board.v3UpperLeft())));
        EXPECT_TRUE(band.contains(viewportPointOf(board.v3LowerRight())));
        // Compares two truths, so it tests both directions: the large field must lift the camera
        // by more than 1, and the small one must not. The diagonal of three unit cells is at most
        // about 4.2, that of nine is well above 6.
        EXPECT_EQ(levelCamera().position().y > closeHeight + 1, span > 6) << "only a large board is farther";

        EXPECT_EQ(icon(), "IconCloseUp");
        session.clickButton("ZoomButtonScript.toggleZoom");
        session.wait(c_settleTime);
        EXPECT_TRUE(isFramed(c_zero));
        EXPECT_EQ(icon(), "IconWholeBoard");
    }
}

TEST(LevelCamera, PinchAndWheelZoom)
{
    Session session = playScene(openField());
    session.wait(c_settleTime);
    session.press({100, 360});
    session.press({300, 360}, 1);
    // The fingers close from 200 to 195 pixels, too little to count as a pinch.
    session.move({295, 360}, 1);
    session.wait(c_settleTime);
    EXPECT_FALSE(showsWholeBoard()) << "within the tolerance";
    session.release();
    session.release(1);
    pinch(session, 200, 100);
    EXPECT_TRUE(showsWholeBoard());
    pinch(session, 100, 200);
    EXPECT_FALSE(showsWholeBoard());

    // The pinch before this left the close-up, so the turn of -1 has to change the view and the
    // turn of 1 has to change it back.
    for (const float turn : {-1.0f, 1.0f}) {
        session.wheel(turn);
        session.wait(c_settleTime);
        EXPECT_EQ(showsWholeBoard(), turn < 0);
    }
}

TEST(LevelCamera, ADragPansWithTheFingerGlidesOnAndStopsAtTheBoardsEdge)
{
    Session session = playScene(openField());
    session.wait(c_settleTime);
    drag(session, {-10, 0}, 5);
    // Five steps of 10 pixels carry the origin from x = 240 to 190, which shows that the ground
    // stays under the finger.
    EXPECT_NEAR(viewportPointOf(c_zero).x * 480, 240 - 50, 4);
    session.release();
    const float released = levelCamera().position().x;
    session.wait(c_settleTime);
    // The camera covered `released` in five frames, so a fifth of it is the speed at the release.
    // Keeping 0.87 of the speed in each later frame adds up to 0.87 / (1 - 0.87), about 6.7 such
    // steps, or some 1.34 times the dragged way.
    EXPECT_NEAR(levelCamera().position().x - released, released / 5 * 0.87f / 0.13f, 0.01f);
    EXPECT_EQ(levelCamera().transPlayer()->position(), c_zero) << "the release was no tap";

    drag(session, {-50, 0}, 4);
    session.release();
    session.wait(c_settleTime);
    // Plain equality works because the camera is stopped at a limit and does not merely come near
    // it. The limit lies half a cell inside the board's edge at 4.5.
    EXPECT_EQ(levelCamera().position().x, 4);

    // A walk ends the free view: the camera goes back to the avatar at its new place. The doubled
    // wait leaves time for the walk and for the return.
    session.tapWorld(1, 0);
    session.wait(2 * c_settleTime);
    EXPECT_TRUE(isFramed(levelCamera().transPlayer()->position()));
}

TEST(LevelCamera, ASlowOrForbiddenDragLeavesItOnTheAvatar)
{
    Session session = playScene(openField());
    session.wait(c_settleTime);
    // The finger covers 100 pixels in all, twice the way that pans in the test above, but at 5 a
    // frame instead of 10. Pace decides here, not distance.
    drag(session, {5, 0}, 20);
    EXPECT_TRUE(isFramed(c_zero));
    levelCamera().m_bEnableFreeMode = false;
    // The finger is still down at x = 340, so this is a jump of 240 pixels, far faster than a pan
    // needs. Only the switched-off free mode holds the camera.
    session.move({100, 360});
    EXPECT_TRUE(isFramed(c_zero));
}

TEST(LevelCamera, ADragThatIsCutShortOrNeverPansDoesNotBlockTapsOrFlingIt)
{
    Session session = playScene(openField());
    session.wait(c_settleTime);
    drag(session, {-10, 0}, 3);
    session.release();
    session.wait(c_settleTime);

    const Vec3 resting = levelCamera().position();
    // At 1.5 pixels a frame the gesture counts as dragging but does not pan. The release must end
    // that state and leave the camera at rest.
    drag(session, {1.5f, 0}, 2);
    EXPECT_TRUE(levelCamera().BDragging());
    // Posted straight to the input, this is the third step of the same slow drag: 240 + 3 x 1.5 =
    // 244.5.
    input().post({.kind = InputEvent::Kind::Move, .position = {244.5f, 360}});
    session.release();
    session.frames(5);
    EXPECT_FALSE(levelCamera().BDragging());
    EXPECT_LT(distance(levelCamera().position(), resting), 0.001f);

    drag(session, {-10, 0}, 3);
    // The wheel turns while the finger still pans. The tap afterwards shows that no gesture is
    // left open, since the walk it starts brings the energy from 6 to 5.
    session.wheel(1);
    session.release();
    session.wait(c_settleTime);
    session.tapWorld(0, 1);
    EXPECT_TRUE(session.waitUntil([] { return energy() == 5; }));
}

TEST(LevelCamera, TheIntroHoldsInputAndTheHudForThreeSecondsOrOneAfterAPress)
{
    for (const auto& [skipped, duration] : {std::pair(false, 3.0), std::pair(true, 1.0)}) {
        Session session = playScene(openField(true));
        session.frames(2);
        EXPECT_TRUE(isPaused());
        EXPECT_FALSE(isShown("EnergyMeter"));
        if (skipped)
            session.tap({240, 360});
        // The result needs no check of its own, because a wait that ran out would miss the
        // expected time below.
        session.waitUntil([] { return !levelCamera().bIntro(); });
        EXPECT_NEAR(timing().time, duration, 0.1);
        EXPECT_FALSE(isPaused());
        EXPECT_TRUE(isShown("EnergyMeter") && isShown("HudPauseButton"));
    }
}

TEST(LevelCamera, TheFirstLevelsIntroLeavesTheHudHidden)
{
    // The shipped level is put back, since all tests share the scenes.
    const std::string shipped = sharedAssets().sceneDocument("1").toJson();
    Session session = playScene(openField(true), {.scene = "1"});
    // Comes before the first ASSERT, which would leave the test on failure and skip it. The
    // session already runs its own copy of the scene by now.
    sharedAssets().defineScene("1", shipped);
    ASSERT_TRUE(session.waitUntil([] { return !levelCamera().bIntro(); }));
    EXPECT_FALSE(isPaused());
    EXPECT_FALSE(isShown("EnergyMeter") || isShown("HudPauseButton") || isShown("ZoomButton"));
}

TEST(LevelCamera, TheBannerLeavesWithOrWithoutAnIntro)
{
    struct Case {
        bool withIntro;
        const char* set;
    };
    // A banner that grows to less than its full size has still come, and must go back the way it came.
    for (const Case& level :
        {Case {true, ""}, {false, ""}, {true, "  bannerIn: {m_animCurve: [[0, 0], [1, 0.9]]}\n"}}) {
        // The addition is indented to continue the map at the end of the field's YAML. The scene's
        // name supplies the number in the banner's text.
        Session session = playScene(openField(level.withIntro) + level.set, {.scene = "902"});
        session.wait(1);
        EXPECT_EQ(session.showsText("Level 902"), level.withIntro) << level.set;
        session.wait(2);
        EXPECT_FALSE(session.showsText("Level 902")) << level.set;
    }
}

TEST(LevelCamera, FocusShotsComeBackUnlessTheCameraWasTaken)
{
    Session session
        = playScene(openField() + "objects: [{name: Far, position: [3, 0, 3]}, {name: Near, position: [1, 0, 0]}]");
    session.wait(c_settleTime);
    levelCamera().focusOnExit(objectNamed("Far"));
    session.wait(1.4f);
    EXPECT_TRUE(isFramed({3, 0, 3}));
    session.wait(c_settleTime);
    EXPECT_TRUE(isFramed(c_zero));

    levelCamera().focusOnExit(objectNamed("Far"));
    // Takes the camera while the exit shot is still running. The end of that shot must then not
    // pull it back to the avatar, so it rests on Near at (1, 0, 0).
    levelCamera().SetTarget(objectNamed("Near"));
    session.wait(2 * c_settleTime);
    EXPECT_TRUE(isFramed(c_right));
}

TEST(LevelCamera, APressEndsTheDoorShotOnceAndForAll)
{
    Session session = playScene(openField());
    session.wait(c_settleTime);
    // A handle turns false once its object is destroyed, which is how the checks below see the key
    // go.
    const Handle<Object> key = world().create("Key");
    KeyScript script;
    script.m_transModel = world().create("Model");
    script.m_transModel->setParent(key);

    GameManager::Instance()->pause();
    levelCamera().focusOnKey(script.m_transModel);
    levelCamera().focusOnOpenedDoor(script);
    session.wait(0.4f);
    EXPECT_TRUE(key && isPaused());
    session.press({240, 700});
    EXPECT_FALSE(key || isPaused());

    // Pauses anew after the press has ended the shot. If a remainder of the shot still ran to its
    // end, it would lift this pause within the two seconds.
    GameManager::Instance()->pause();
    session.wait(2);
    EXPECT_TRUE(isPaused());
}

TEST(LevelCamera, FramesSeveralPointsWithTheAvatar)
{
    constexpr Vec3 none = CameraManager::c_emptySlot;
    Session session = playScene(openField());
    // Calls share the camera, so a point framed by one call can still weigh in the next.
    const auto frame = [&](const std::vector<Vec3>& points) {
        levelCamera().shovelZoomOut(points, false);
        session.wait(c_settleTime);
        return levelCamera().position();
    };
    session.wait(c_settleTime);
    frame({none, none, none, {4, 0, 4}});
    EXPECT_TRUE(isFramed(c_zero)) << "too many empty slots";
    // With the avatar at the origin, the centre between it and (-4, 0, -2) is (-2, 0, -1). Two
    // empty slots before the point are still accepted.
    EXPECT_LT(distance(flat(frame({none, none, {-4, 0, -2}})), Vec3(-2, 0, -1)), 0.01f);
    // The camera aims at the middle of the extent, not at the mean of the points: x runs from -4
    // to 2 and z from -2 to 4, which gives (-1, 0, 1).
    EXPECT_LT(distance(flat(frame({{2, 0, 4}})), Vec3(-1, 0, 1)), 0.01f) << "the earlier point still counts";
}

TEST(Pointers, StandAtTheBandsEdgeTowardWhatIsOutOfSight)
{
    Session session = playScene(openField());
    session.wait(c_settleTime);
    ArrowsManager& pointers = *ArrowsManager::Instance();
    ASSERT_EQ(pointers.lArrowGameObjectLinks().size(), 1u);
    const Object& toTreasure = *pointers.lArrowGameObjectLinks()[0].m_goArrow;
    EXPECT_EQ(toTreasure.localScale(), c_one);
    // The pointer keeps 2 percent of the width from the left edge, 9.6 of 480 pixels.
    EXPECT_NEAR(toTreasure.position().x, 0.02f * 480, 0.01f);
    // Turning the up vector by the arrow's rotation gives the direction it points in, here up and
    // to the left.
    const Vec3 heading = toTreasure.rotation() * c_up;
    EXPECT_TRUE(heading.x < -0.5f && heading.y > 0.5f);

    Object& mark = world().create("Mark");
    mark.setPosition({0, 0, -3});
    pointers.addArrow(mark, c_white);
    const Handle<Object> toMark = pointers.lArrowGameObjectLinks()[1].m_goArrow;
    session.wait(0.5f);
    EXPECT_EQ(toMark->localScale(), c_zero);
    // Raises the lower end of the band to a third of the screen, 240 of 720 pixels. The mark has
    // not moved but now lies below the band, so its pointer appears just above that line, at
    // 244.8.
    pointers.m_fMinHeight = 1 / 3.0f;
    session.wait(0.5f);
    EXPECT_EQ(toMark->localScale(), c_one);
    EXPECT_NEAR(toMark->position().y, 1.02f * 240, 0.01f);

    // The pointer outlives its target and has to hide without a complaint.
    mark.destroy();
    session.wait(0.5f);
    EXPECT_EQ(toMark->localScale(), c_zero);
    EXPECT_THAT(session.complaints(), testing::IsEmpty());
}

TEST(Inset, ShowsOnlyWhatIsOutOfSightAndLingersOnlyThere)
{
    for (const bool endsInSight : {false, true}) {
        Session session = playScene(openField());
        session.wait(c_settleTime);
        Object& traveller = world().create("Traveller");
        const Handle<Object> inset = world().spawn(PrefabManager::Instance()->m_goFollowCamPrefab);
        inset->get<FollowCamScript>()->init(traveller);
        const Handle<UiRect> frame = objectNamed("InsetFrame").get<UiRect>();
        session.frames();
        // The traveller starts at the origin, where the camera looks, so there is nothing for the
        // inset to show yet.
        EXPECT_FALSE(inset->get<Camera>()->isEnabled() || frame->isLive());

        traveller.setPosition({4, 0, 6});
        session.frames();
        const Rect view = inset->get<Camera>()->pixelRect();
        EXPECT_TRUE(inset->get<Camera>()->isEnabled() && frame->isLive());
        // The inset sits in the right upper corner of the band, ending at 480 by 648 pixels, and
        // its frame is centred on it.
        EXPECT_LT(distance(view.max(), Vec2(480, 0.9f * 720)), 1);
        EXPECT_LT(distance(frame->screenRect().center(), view.center()), 1);

        if (endsInSight)
            traveller.setPosition(c_right);
        session.frames();
        inset->get<FollowCamScript>()->onArrowDeath(traveller.position(), false);
        session.wait(1.9f);
        // Shortly before two seconds the inset is left only if the traveller ended out of sight.
        // Shortly after, it is gone in both cases, together with its frame.
        EXPECT_EQ(static_cast<bool>(inset), !endsInSight);
        session.wait(0.2f);
        EXPECT_FALSE(inset || frame);
    }
}

}
