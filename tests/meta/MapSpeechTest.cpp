#include "meta/MapPlay.h"

#include "platform/render/Drawables.h"
#include "platform/ui/Graphics.h"
#include "view/OpenField.h"

namespace tv {
namespace {

    /// One way onto the map after which someone speaks there.
    struct Visit {
        int level = 1;
        /// The mover that the last win left, or none: then the level's scene, if any, is told at the start.
        std::string mover;
        /// The help button speaks, once the level's scene has been seen.
        bool help = false;
    };

    /// Every scene of the map's, every mover that talks, and the help at every stage of the road.
    std::vector<Visit> everyMapSpeech()
    {
        std::vector<Visit> visits {{1}};
        for (const int told : {3, 6, 9, 11, 14, 17, 19, 21, 25, 28, 30, 31}) {
            visits.push_back({told, "Mover"});
            // Missed after the win, the scene is told at the next start, with Pip at the new level.
            visits.push_back({told});
        }
        for (const int after : {1, 4, 14, 23, 28})
            visits.push_back({after + 1, "MoverAfter" + std::to_string(after)});
        for (int level = 2; level <= 32; ++level)
            visits.push_back({level, {}, true});
        return visits;
    }

    bool waitsForTap() { return SpeechBubble::Instance()->bActive() && isShown("SpeechNext"); }

    /// The middle of the speaker's face on the screen: half of its head's bounds, which hold the helmet too.
    Rect faceOf(std::string_view head)
    {
        const Camera& camera = *Camera::main();
        const Drawable::Bounds bounds = objectNamed(head).get<MeshRenderer>()->bounds();
        const Vec2 middle = camera.worldToScreen(bounds.center);
        const float reach = distance(Vec2(camera.worldToScreen(bounds.center + Vec3(bounds.radius, 0, 0))), middle) / 2;
        return {middle.x - reach, middle.y - reach, 2 * reach, 2 * reach};
    }

    TEST(MapSpeech, LeavesTheRobotTheMetaBarTheSpeakersFaceAndTheHelpInView)
    {
        for (const Screen screen :
            {Screen {480, 720, {160, 160}}, Screen {720, 1280, {320, 320}}, Screen {1080, 2400, {420, 420}}}) {
            for (const Visit& visit : everyMapSpeech()) {
                std::vector<std::string> store {"Level=" + std::to_string(visit.level)};
                if (visit.help)
                    store.push_back("SceneSeenLevel=" + std::to_string(visit.level));
                Session game = playScene(c_bareScene, {.stored = store, .screen = screen});
                if (!visit.mover.empty())
                    world().spawn(visit.mover);
                world().loadScene(0);
                game.frames(2);
                if (visit.help) {
                    game.wait(0.5f);
                    game.clickButton("MapHelpTap.help");
                }
                int speeches = 0;
                // From its first words to its last, a bubble keeps to the side of its speaker where it began.
                std::optional<Vec3> firstTurn;
                bool turned = false;
                const auto watchUntilItWaits = [&] {
                    if (SpeechBubble::Instance()->bActive()) {
                        const Vec3 turn = objectNamed("SpeechTail").localScale();
                        turned = turned || (firstTurn && turn != *firstTurn);
                        firstTurn = firstTurn.value_or(turn);
                    }
                    return waitsForTap();
                };
                for (; speeches < 6 && game.waitUntil(watchUntilItWaits, 6); ++speeches) {
                    game.wait(0.2f);
                    const std::string where = std::to_string(screen.width) + " at level " + std::to_string(visit.level)
                        + " " + visit.mover + (visit.help ? " help" : "") + ", speech " + std::to_string(speeches);
                    EXPECT_FALSE(turned) << where;
                    const bool tockSpeaks = objectNamed("SpeechAuthor").get<UiText>()->text() == "Tock";
                    const Rect face = faceOf(tockSpeaks ? "RobotHead" : "Head");
                    const Rect bar = rectOf("MetaBarBack");
                    const Rect body = rectOf("Paper");
                    const Rect tail = rectOf("SpeechTail");
                    EXPECT_FALSE(isShown("Robot") && body.overlaps(rectOf("Workshop"))) << where;
                    // The tail points at the speaker, but not into the middle of the face.
                    EXPECT_FALSE(body.overlaps(face) || tail.contains(face.center())) << where;
                    // The help speaks of the bar, which stays in view while Pip gives it.
                    if (visit.help) {
                        EXPECT_NEAR(rectOf("MetaBarSlide").y, rectOf("MetaBarPlace").y, 0.5f) << where;
                    }
                    // The help beside Pip stays in view while he speaks. Tock's words may cover it rather than point
                    // away from him: the help waits while a story is told.
                    for (const Rect& part : {body, tail}) {
                        EXPECT_FALSE(bar.y < static_cast<float>(screen.height) && part.overlaps(bar)) << where;
                        EXPECT_FALSE(!tockSpeaks && isShown("HelpButton") && part.overlaps(rectOf("HelpButton")))
                            << where;
                    }
                    // Nor does the tail end far from the speaker.
                    if (Rect {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}.contains(
                            face.center())) {
                        EXPECT_LT(std::abs(tail.center().y - face.center().y), 0.2f * static_cast<float>(screen.height))
                            << where;
                    }
                    game.tap({5, 400});
                    firstTurn.reset();
                    turned = false;
                }
                EXPECT_GT(speeches, 0) << visit.level << " " << visit.mover;
            }
        }
    }

}
}
