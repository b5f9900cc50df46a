/*
 * Runs one tween at a time and compares where its object stands with the time that has passed. The
 * usual slide is linear and takes one second from x = 0 to x = 1, so x reads as the share of the
 * time covered. Exact comparisons are kept for ends, where the tween must land on the value
 * itself, and values on the way get a tolerance.
 */
#include "core/tweens/TransformTweens.h"
#include "support/Play.h"

namespace tv {

namespace {

    /// A tween that takes its object from x = 0 to x = 1.
    Session playSlide(const std::string& fields = "")
    {
        // The extra fields land inside the tween's own braces. When there are none, a comma is
        // left before the closing brace, which YAML allows.
        return playScene("objects: [{name: Slider, TweenPosition: {m_v3End: [1, 0, 0], " + fields + "}}]");
    }

    // Looks the tween up by its base class, so it serves any kind of tween but expects just one in
    // the scene.
    TweenBase& tween() { return *world().find<TweenBase>(); }
    float x() { return tween().position().x; }

    constexpr float c_twoFrames = 0.04f;

}

TEST(Tweens, PauseResumeAndTurnWhereTheyStand)
{
    Session game = playSlide();
    tween().play();
    // A second call must not make the tween advance twice a frame, which would put x at 0.5
    // instead of 0.25 after the wait.
    tween().play();
    game.wait(0.25f);
    tween().pause();
    game.wait(1);
    EXPECT_NEAR(x(), 0.25f, c_twoFrames);

    tween().play();
    game.wait(0.25f);
    // x has gone from 0.25 to 0.5 by now. Turning keeps that place, so a quarter second later it
    // is back at 0.25.
    tween().toggleDir();
    tween().play();
    game.wait(0.25f);
    EXPECT_NEAR(x(), 0.25f, c_twoFrames);
    game.wait(1);
    EXPECT_EQ(x(), 0);
    EXPECT_FALSE(tween().bIsPlaying());
}

TEST(Tweens, AFinishedOneReversesFromItsEnd)
{
    Session game = playSlide();
    tween().play();
    game.wait(1.1f);
    EXPECT_EQ(x(), 1);
    tween().setReverse();
    tween().play();
    game.wait(0.25f);
    EXPECT_NEAR(x(), 0.75f, c_twoFrames);
}

TEST(Tweens, LoopsStartOverAndPingPongsComeBack)
{
    // At 1.25 seconds a loop is a quarter into its second run, at 0.25. A ping-pong is a quarter
    // into its way back, at 1 - 0.25 = 0.75.
    for (const auto& [mode, expected] : {std::pair("Loop", 0.25f), {"PingPong", 0.75f}}) {
        Session game = playSlide(std::string("m_eTweenMode: ") + mode);
        tween().play();
        game.wait(1.25f);
        EXPECT_NEAR(x(), expected, c_twoFrames) << mode;
    }
}

TEST(Tweens, OfNoDurationJumpToTheEndAhead)
{
    Session game = playSlide("m_fDuration: 0");
    tween().play();
    // Checked before any frame has run, so play() itself must do the jump.
    EXPECT_EQ(x(), 1);
    game.frames(3);
    EXPECT_FALSE(tween().bIsPlaying());
    tween().setReverse();
    tween().play();
    EXPECT_EQ(x(), 0);
}

TEST(Tweens, AnOvershootingCurveHoldsTheEndValue)
{
    Session game = playSlide("m_animCurve: [[0, 0], [0.5, 1.4], [1, 1]]");
    // The curve stands at 1.4 here, so the object would be past its end if the value were used as
    // it is. The tween also counts as over, with half its time left.
    tween().setPassedTime(0.5f);
    EXPECT_EQ(x(), 1);
    EXPECT_FALSE(tween().bIsPlaying());
}

TEST(Tweens, ALandingRaisesDustOnce)
{
    Session game = playScene(R"(
objects:
  - {use: Audio}
  - {PrefabManager: {m_goAudioSourcePrefab: ThrowAwaySound}}
  - {TweenLocalPosition: {m_v3Start: [2, 5, 0], m_v3End: [2, 0, 0], m_fDuration: 0.31}}
)");
    world().find<TweenLocalPosition>()->play();
    // About twice the fall's 0.31 seconds, which leaves time for a second landing sound to show
    // itself.
    game.wait(0.6f);
    EXPECT_EQ(objectNamed("LandingTilesSmokeWithFog").position(), Vec3(2, 0, 0));
    EXPECT_EQ(std::ranges::count(game.sounds, "TileLandOnGround"), 1);
}

TEST(Tweens, ASlideCoversTheSameShareOfEveryScreen)
{
    Session game = playScene(R"(
objects:
  - Canvas: {}
    children: [{name: Panel, UiRect: {size: 10}, TweenRectAnchorPosition: {m_fYStart: 0.5, m_fYTarget: 0.25}}]
)",
        {.screen = {1080, 1920}});
    game.frames();
    tween().setPassedTime(1);
    // The target is a share of the screen's height: a quarter of 1920 is 480 pixels.
    EXPECT_NEAR(objectNamed("Panel").position().y, 1920 / 4, 0.5f);
}

}
