/*
 * Builds small scenes around single look components, lets them run and checks the colours, places
 * and drawing order they leave behind. No board is needed, so each scene holds little more than
 * the component and the object it works on.
 */
#include "platform/render/Drawables.h"
#include "platform/ui/Graphics.h"
#include "support/Play.h"
#include "view/look/AdjustColorsToWorld.h"

namespace tv {

TEST(WorldColors, FollowTheLevelsNumberAndFallBackOnTheLast)
{
    // Ten levels share a colour: 010 still takes the first and 011 the second. A number past the
    // list, or a name that is no number, takes the last, and one below the range the first.
    const std::pair<const char*, float> redByScene[]
        = {{"-3", 0.1f}, {"010", 0.1f}, {"011", 0.5f}, {"99", 1}, {"Z77", 1}};
    for (const auto& [scene, red] : redByScene) {
        Session session = playScene("objects: [{Camera: {}, AdjustColorsToWorld: {m_cam: ., m_arWorldColors: [[0.1, 0, "
                                    "0], [0.5, 0, 0, 0.8], [1, 0, 0]]}}]",
            {.scene = scene});
        session.frames();
        EXPECT_EQ(world().find<Camera>()->background.r, red) << scene;
        // The interface colour is 0.6 of the background, so 0.5 gives 0.3, and it stays opaque
        // even where the world colour has an alpha of 0.8.
        EXPECT_TRUE(nearlyEqual(world().find<AdjustColorsToWorld>()->colCurrentUIColor(), Color {0.6f * red, 0, 0, 1}));
    }
}

TEST(LookAdjusters, SpinLiftAndReorder)
{
    Session session = playScene(R"(
objects:
  - {name: Spinner, rotation: [20, 30, 0], Rotate: {}}
  - {name: Decal, ZFightFix: {m_fMinOffset: 0.2, m_fMaxOffset: 0.3}}
  - name: Comet
    position: [1, 2, 3]
    children: [{TrailRenderer: {}, SetRenderLayer: {m_trailRenderer: .}}]
  - name: Canvas
    Canvas: {}
    children: [{UiImage: {}, SetRenderQueueIndex: {m_iIndex: 7}}]
)");
    session.wait(0.5f);
    // Half a second turns it from 30 to 80 degrees about y, which is 100 degrees a second.
    EXPECT_LT(distance(eulerOf(objectNamed("Spinner").rotation()), Vec3(20, 80, 0)), 0.01f);
    EXPECT_NEAR(objectNamed("Decal").position().y, 0.25f, 0.05f);
    // The comet has moved under the canvas in the hierarchy, yet its world position must stay the
    // same.
    EXPECT_TRUE(objectNamed("Comet").isBelow(objectNamed("Canvas")));
    EXPECT_EQ(objectNamed("Comet").position(), Vec3(1, 2, 3));
    EXPECT_EQ(world().find<TrailRenderer>()->sortingLayer, Drawable::c_inFrontOfUi);
    EXPECT_EQ(world().find<UiImage>()->material.queue, 7);
}

TEST(LookAdjusters, ALightFlaresOnlyWhileItIsSeen)
{
    Session session = playScene(R"(
objects:
  - Camera: {main: true}
  - {name: Lamp, Light: {flare: BoardGlow}, LensFlareHelper: {m_light: .}}
)");
    // Returning to the front at the end shows that the flare comes back after it was taken away.
    for (const float depth : {20.0f, -20.0f, 20.0f}) {
        objectNamed("Lamp").setPosition(c_forward * depth);
        session.frames();
        EXPECT_EQ(world().find<Light>()->flare != nullptr, depth > 0);
    }
}

}
