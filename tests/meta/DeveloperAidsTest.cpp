/*
 * Checks three helpers at their edge cases: a builder that lays waypoints between two marker
 * objects, an overlay of timing figures, and a list of messages that expire. The first two share
 * the Debug scene and are pushed to where a division by zero could show, with markers in one place
 * and with time standing still.
 */
#include "meta/MapPlay.h"

#include "meta/developer/DeveloperAids.h"
#include "scripting/narration/Notices.h"

namespace tv {
namespace {

    using testing::IsEmpty;

    TEST(DeveloperAids, TheWaypointBuilderLaysOneForEachCell)
    {
        Session game({.scene = "Debug"});
        game.frames(2);
        MovingTrapWaypointsBuilder& builder = *world().find<MovingTrapWaypointsBuilder>();
        const Object& waypoints = objectNamed("Waypoints");
        builder.updateWaypoints();
        // Both ends count: markers three cells apart give four waypoints.
        ASSERT_EQ(waypoints.childCount(), 4u);
        EXPECT_EQ(waypoints.child(3).name(), "Waypoint 4");
        EXPECT_EQ(waypoints.child(3).position() - waypoints.child(0).position(), Vec3(3, 0, 0));

        // With both markers in one place there is no direction to divide out, so the position is
        // checked for being finite. A count of 1 also shows that the earlier four were replaced
        // and not added to.
        objectNamed("WaypointsTo").setPosition(objectNamed("WaypointsFrom").position());
        builder.updateWaypoints();
        ASSERT_EQ(waypoints.childCount(), 1u);
        EXPECT_TRUE(std::isfinite(waypoints.child(0).position().x));
        EXPECT_THAT(game.complaints(), IsEmpty());
    }

    TEST(DeveloperAids, TheOverlayStaysFiniteWhileTimeStandsStill)
    {
        Session game({.scene = "Debug"});
        game.frames();
        // A frame now lasts 0 seconds, and the rates must read 0 where a plain reciprocal would be
        // infinite.
        timing().timeScale = 0;
        game.press({5, 5});
        EXPECT_TRUE(game.showsText("deltaTime: 0\nFPS: 0\nTouch FPS: 0"));
    }

    TEST(Notifier, DropsEachMessageAfterItsTime)
    {
        Session game = playScene("objects: [{name: Lines, UiText: {}, Notifier: {m_notifierText: .}}]");
        const UiText& lines = *objectNamed("Lines").get<UiText>();
        Notifier::Instance()->AddMessage("one");
        game.wait(1);
        Notifier::Instance()->AddMessage("two");
        EXPECT_EQ(lines.text(), "one\ntwo\n");
        // "one" is now 3.5 seconds old and gone, while "two" has been there for 2.5 seconds and
        // stays. A second later it is gone too, so each message has its own clock.
        game.wait(2.5f);
        EXPECT_EQ(lines.text(), "two\n");
        game.wait(1);
        EXPECT_EQ(lines.text(), "");
    }

}
}
