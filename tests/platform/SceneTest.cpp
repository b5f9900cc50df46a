/*
 * Plays tiny scenes written as YAML and checks the life of objects, routines, physics queries and
 * contacts, and how faulty data is refused. Probe is the instrument: its hooks and routines append
 * to one static list, which takeNotes() hands over and empties, so a test compares exactly what
 * ran since it last asked, in order. Frames are stepped by hand, which makes the frame in which
 * something happens part of each expectation. The data tests load broken or very deep text and
 * match the error against the file and line it has to name.
 */
#include "platform/ui/Widgets.h"
#include "support/Play.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace tv {

/// Writes down which hooks run, and does whatever a test hands it.
class Probe : public Component {
public:
    // Shared by all probes and not cleared when a session ends, so a test that compares notes has
    // to drop older ones with takeNotes() first.
    static inline std::vector<std::string> notes;

    static void describe(Description<Probe>& d)
    {
        d.field("other", &Probe::other);
        d.field("number", &Probe::number);
    }

    void note(const std::string& what) { notes.push_back(object().name() + ' ' + what); }

    // Tells whether a wait for the frame's end that begins at a frame's end lasts until the next
    // one. Both ending in one frame would put "second end" among the first notes.
    Routine everyPhase()
    {
        note("started");
        co_await frameEnd();
        note("end");
        co_await frameEnd();
        note("second end");
    }

    // Replaces the routine in its slot while that very routine is running, and in the last round
    // destroys its own object. Both times the code goes on to its next wait, so its frame and the
    // probe have to last until then, but it must not be resumed after that.
    Routine restartsItself(int times)
    {
        co_await nextFrame();
        if (times > 0)
            start(slot, restartsItself(times - 1));
        else
            object().destroyNow();
        ++number;
        // Written without note(), which asks object() for its name: in the last round the object
        // has just been destroyed.
        notes.push_back(std::to_string(number));
        co_await nextFrame();
        note("must not get here");
    }

    Handle<Probe> other;
    int number = 0;
    RoutineSlot slot;
    // Run by onFrame() when set; calling an empty std::function would throw.
    std::function<void()> eachFrame;

private:
    // Tells whether a reference to another object is in place by the time this hook runs.
    void onCreate() override { note(other ? "created with other" : "created"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override
    {
        if (eachFrame)
            eachFrame();
    }
    void onSceneLoaded() override { note("loaded"); }
    void onTriggerEnter(Collider& collider) override { note("entered by " + collider.object().name()); }
    void onCollision(Collider& collider) override { note("hit " + collider.object().name()); }
};

TV_COMPONENT(Probe, Component);

// Leaves the list empty, so each call returns only the notes made since the one before.
static std::vector<std::string> takeNotes() { return std::exchange(Probe::notes, {}); }
static Probe& probe(const char* name) { return *objectNamed(name).get<Probe>(); }

TEST(Scene, CreatesEverythingFirstAndStartsEachComponentWhenItIsLive)
{
    takeNotes();
    Session session = playScene("objects: [{name: A, Probe: {other: B}}, {name: B, active: false, Probe: {}}]");
    // A names B, which comes later in the scene, and yet finds it in onCreate(). B is inactive and
    // is created all the same; only its first frame waits.
    EXPECT_THAT(takeNotes(), ElementsAre("A created with other", "B created"));
    // Two frames, to show that onFirstFrame() does not run again in the second.
    session.frames(2);
    EXPECT_THAT(takeNotes(), ElementsAre("A first"));
    objectNamed("B").setActive(true);
    session.frames();
    EXPECT_THAT(takeNotes(), ElementsAre("B first"));
}

TEST(Scene, DestroysAtTheFramesEndAndNeverFollowsAStaleHandle)
{
    Session session = playScene("objects: [{name: A, Probe: {other: B}}, {name: B, Probe: {}}]");
    Probe& a = probe("A");
    // Asked for twice, which must do no harm. Until the frame ends the object is only doomed, and
    // handles to it still hold.
    a.other->object().destroy();
    a.other->object().destroy();
    EXPECT_TRUE(a.other && a.other->isDoomed());
    session.frames();
    // A new probe may be put where the old one was; the handle to the old one must not take it for
    // its own.
    world().create("TakesTheSlot").add<Probe>();
    EXPECT_FALSE(a.other);

    // Following the dead handle has to end as a complaint that names the component and its object,
    // not as a crash.
    a.eachFrame = [&] { a.other->note("unreachable"); };
    session.frames();
    EXPECT_THAT(session.complaints(), ElementsAre(HasSubstr("Probe on A")));
}

TEST(Scene, ALoadKeepsSurvivorsResetsTimeAndAnUnknownOneChangesNothing)
{
    Session session = playScene("objects: [{name: A, Probe: {}}]");
    session.frames();
    // Tells the original A from the one of the same name that a later load creates.
    const Handle<Object> first = objectNamed("A");
    world().loadScene("Nowhere");
    session.frames();
    EXPECT_TRUE(first);
    EXPECT_THAT(session.complaints(), ElementsAre(HasSubstr("Nowhere")));

    world().create("Kept").add<Probe>().object().keepAcrossScenes();
    // Kept has its first frame here, before the notes are dropped, so "Kept first" after the load
    // would mean that it was started a second time.
    session.frames();
    takeNotes();
    // Stopped so that the load has something to reset.
    timing().timeScale = 0;
    world().loadScene("Test");
    session.frames(2);
    EXPECT_FALSE(first);
    EXPECT_THAT(takeNotes(), ElementsAre("A created", "Kept loaded", "A first"));
    EXPECT_EQ(timing().timeScale, 1);
}

TEST(Scene, PositionsReadBackExactlyAndSpaceIsLeftHanded)
{
    Session session = playScene("objects: [{position: [1000.1, 0, 0.3], children: [{name: Child}]}]");
    // Near 1000, floats are about 0.00006 apart. Taken into the parent's space and back in plain
    // float, 0.1 would return as a multiple of that step and fail the exact comparison.
    objectNamed("Child").setPosition({0.1f, 0.7f, 2.5f});
    EXPECT_EQ(objectNamed("Child").position(), Vec3(0.1f, 0.7f, 2.5f));
    // With up as the axis, a quarter turn takes forward to right; in a right-handed space it would
    // go to left.
    EXPECT_TRUE(nearlyEqual(rotationAbout(c_up, 90) * c_forward, c_right));
    EXPECT_TRUE(nearlyEqual(rotationFacing(c_down) * c_up, c_forward));
    // The second vector is not of unit length, and the angle still has to be exactly 0, with no
    // rounding error left over.
    EXPECT_EQ(angleBetween(c_right, {7.5f, 0, 0}), 0);
    EXPECT_LT(distance(eulerOf(rotationFromEuler({20, -130, 45})), Vec3(20, -130, 45)), 1e-3f);
}

TEST(Routines, WaitForFrameEndsAndForGameTime)
{
    Session session = playScene("objects: [{name: A, Probe: {}}]");
    session.frames();
    takeNotes();
    Probe& a = probe("A");
    a.start(a.everyPhase());
    session.frames();
    EXPECT_THAT(takeNotes(), ElementsAre("A started", "A end"));
    session.frames();
    EXPECT_THAT(takeNotes(), ElementsAre("A second end"));

    // The wait counts game time. The second at time scale 0 does not shorten it, and the inactive
    // object does not hold it up: the callback comes in the 30th running frame, as 0.5 s are 30
    // frames of 1/60 s.
    a.after(0.5f, [&] { a.note("due"); });
    a.object().setActive(false);
    timing().timeScale = 0;
    session.wait(1);
    timing().timeScale = 1;
    session.frames(29);
    EXPECT_THAT(takeNotes(), IsEmpty());
    session.frames();
    EXPECT_THAT(takeNotes(), ElementsAre("A due"));
}

TEST(Routines, MayRestartThemselvesAndDestroyTheirOwner)
{
    Session session = playScene("objects: [{name: A, Probe: {}}]");
    session.frames();
    takeNotes();
    probe("A").start(probe("A").slot, probe("A").restartsItself(2));
    // More frames than the three rounds need, so a replaced routine that was wrongly resumed would
    // still have time to leave its note.
    session.frames(6);
    EXPECT_THAT(takeNotes(), ElementsAre("1", "2", "3"));
}

TEST(Physics, QueriesSeeChangesAtOnceAndSkipWhatTheyStartIn)
{
    Session session = playScene(R"(objects:
      - {name: Near, position: [0, 0, 2], BoxCollider: {trigger: true}}
      - {name: Far, position: [0, 0, 5], layer: Tile10, SphereCollider: {}})");
    // The box is 1 wide, so its near face is at 2 - 0.5 = 1.5. A ray from inside it passes on to
    // Far, and one with only the bit of layer 10 ignores it and meets the sphere at 5 - 0.5 = 4.5.
    // A length of 1.4 falls just short of the box.
    EXPECT_EQ(physics().castRay(c_zero, c_forward, 10)->distance, 1.5f);
    EXPECT_EQ(physics().castRay({0, 0, 2}, c_forward, 10)->object().name(), "Far");
    EXPECT_EQ(physics().castRay(c_zero, c_forward, 10, 1 << 10)->distance, 4.5f);
    EXPECT_FALSE(physics().castRay(c_zero, c_forward, 1.4f));

    // No frame runs between these changes and the queries. Near is now behind Far, hence second
    // among the hits.
    objectNamed("Near").setPosition({0, 0, 8});
    EXPECT_EQ(physics().castRayAll(c_zero, c_forward, 10).at(1).object().name(), "Near");
    objectNamed("Far").setActive(false);
    // The sphere spans 5.3 to 7.7 along z and so reaches Near, which begins at 7.5. Far extends to
    // 5.5 and would count too if it were not inactive.
    EXPECT_EQ(physics().overlapSphere({0, 0, 6.5f}, 1.2f).size(), 1);
}

TEST(Physics, AnAllowedPairEntersOnceOnBothSides)
{
    Session session = playScene(R"(objects:
      - {name: A, layer: Player11, position: [3, 0, 0], SphereCollider: {trigger: true}, Probe: {}}
      - {name: B, layer: Extras12, BoxCollider: {trigger: true}, Probe: {}}
      - {name: Unmatched, layer: Water4, BoxCollider: {trigger: true}, Probe: {}})");
    session.frames();
    takeNotes();
    // Sphere and box touch up to 0.5 + 0.5 = 1 apart. A enters at 0.5, stays at 0.2 without a new
    // note, leaves at 3 and enters again at 0. Unmatched lies in the same place as B but gets no
    // note, as its layer is not paired with A's.
    for (const float x : {0.5f, 0.2f, 3.0f, 0.0f}) {
        objectNamed("A").setPosition({x, 0, 0});
        session.frames();
    }
    EXPECT_THAT(takeNotes(), ElementsAre("A entered by B", "B entered by A", "A entered by B", "B entered by A"));
}

TEST(Physics, NeitherAFastBodyNorAWalkerPassesAThinWall)
{
    Session session = playScene(R"(objects:
      - {name: Wall, layer: Obstacles9, position: [2, 0, 0], BoxCollider: {size: [0.1, 2, 9]}}
      - {name: Walker, layer: Player11, position: [0, 0, 3], SphereCollider: {radius: 0.25}, CharacterMover: {}}
      - {name: Ball, layer: Arrow20, SphereCollider: {radius: 0.1}, Body: {velocity: [60, 0, 0], continuous: true}, Probe: {}})");
    takeNotes();
    // At 60 units per second the ball covers 1 in a frame, ten times the thickness of the wall, so
    // testing only its position after each step could miss it.
    session.frames(20);
    // One long step, whose upward part is expected to have no effect.
    objectNamed("Walker").get<CharacterMover>()->move({2.4f, 1, 0});
    // The wall's near face is at 2 - 0.05 = 1.95. Less the radius, the ball stops at 1.85 and the
    // walker at 1.7.
    EXPECT_NEAR(objectNamed("Ball").position().x, 1.85f, 0.01f);
    EXPECT_LT(distance(objectNamed("Walker").position(), Vec3(1.7f, 0, 3)), 0.01f);
    EXPECT_THAT(takeNotes(), ElementsAre("Ball first", "Ball hit Wall"));
}

TEST(Data, NestedTemplatesTakeOverridesAndReferencesFindTheNearestMatch)
{
    sharedAssets().define("templates",
        Data::fromYaml("ProbePair: {Probe: {other: Twin}, children: [{name: Twin, Probe: {number: 1}}]}", "t"));
    // Each copy of the template has a Twin of its own, and `other` has to find the one in its own
    // copy. B's override changes only its Twin. The last `set` gives A's Twin an object written
    // out in place of a name, which is created and referred to.
    Session session = playScene(R"(
objects: [{use: ProbePair, name: A}, {use: ProbePair, name: B, set: {Twin/Probe: {number: 2}}}]
set: {A/Twin: {Probe: {other: {Probe: {number: 3}}}}})");
    EXPECT_EQ(probe("A").other->number, 1);
    EXPECT_EQ(probe("B").other->number, 2);
    EXPECT_EQ(probe("A").other->other->number, 3);
}

TEST(Data, EveryFaultNamesItsFileAndLine)
{
    sharedAssets().define("templates", Data::fromYaml("\nSnake: {children: [{use: Snake}]}", "Test.yaml"));
    // Kept in another file on purpose: the mass of 0 is the scene's override, so the fault has to
    // name the scene's line and not the template's.
    sharedAssets().define("templates", Data::fromYaml("Pebble: {Body: {mass: 1}}", "Pebbles.yaml"));
    const std::pair<const char*, const char*> faults[] = {
        {"{Prob: {}}", "found 'Prob'"},
        {"{Probe: {numbr: 1}}", "no field 'numbr'"},
        {"{Probe: {number: 1.5}}", "expected a whole number"},
        {"{Probe: {other: Nobody}}", "'Nobody' does not name any Probe"},
        {"{Probe: {other: X}, children: [{name: X, Probe: {}}, {name: X, Probe: {}}]}", "more than one"},
        {"{MeshRenderer: {}}", "needs its field 'mesh'"},
        {"{MeshRenderer: {mesh: Nothing}}", "no 'Nothing' among the models"},
        {"{use: Snake}", "includes itself"},
        {"{layer: Sky}", "unknown layer"},
        {"{Light: {kind: Lamp}}", "expected one of Sun, Point"},
        {"{UiButton: {onClick: [Probe.fly]}}", "'Probe.fly' is none"},
        {"{use: Pebble, Body: {mass: 0}}", "mass must be above 0"},
        {"{Probe: {number: 2147483647}}", "from -1000000 to 1000000"},
        {"{position: [0, -1e30, 0]}", "from -1000000 to 1000000"},
        {"{position: [1, 2}", ""},
        {"{name: \"Caf\xe9\"}", "the text is not UTF-8"},
    };
    for (const auto& [object, message] : faults) {
        EXPECT_THAT([&] { playScene(fmt::format("objects:\n  - {}", object)); },
            testing::ThrowsMessage<DataError>(AllOf(testing::StartsWith("Test.yaml:2: "), HasSubstr(message))))
            << object;
    }
}

TEST(Data, ASceneThatMakesNothingCannotLoadButOneObjectCan)
{
    for (const char* scene : {"", "# a level to come\n", "~", "---", "{}", "objects: []"}) {
        EXPECT_THAT([&] { playScene(scene); },
            testing::ThrowsMessage<DataError>(testing::MatchesRegex(R"(Test\.yaml:[12]: the scene is empty)")))
            << scene;
    }
    EXPECT_NO_THROW(playScene(c_bareScene));
}

TEST(Data, TextIsUtf8OrRefused)
{
    // The last text is U+10FFFF, the highest code point there is.
    for (const char* text : {"Pip", "größe — 💎", "\xf4\x8f\xbf\xbf"})
        EXPECT_EQ(Data::fromYaml(fmt::format("say: \"{}\"", text), "t")["say"].asText(), text);
    // Latin-1, at the end and inside a word; a slash in two bytes, an é in three and a € in four; a cut sequence, a
    // lone continuation, a surrogate, past U+10FFFF, five bytes.
    for (const char* text : {"Caf\xe9", "Caf\xe9 au lait", "\xc0\xaf", "\xe0\x83\xa9", "\xf0\x82\x82\xac", "\xe2\x82",
             "\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf8\x88\x80\x80\x80"}) {
        for (const std::string& yaml :
            {fmt::format("line: 1\nsay: \"{}\"", text), fmt::format("line: 1\n{}: 1", text)}) {
            EXPECT_THAT([&] { Data::fromYaml(yaml, "t"); },
                testing::ThrowsMessage<DataError>(testing::StrEq("t:2: the text is not UTF-8")))
                << yaml;
        }
    }
}

/// Templates PREFIX0 to PREFIX<length> in Chain.yaml, each linked to the next one as `next` says, the last as `last`.
static void defineChain(const std::string& prefix, const char* next, int length, const std::string& last = "{}")
{
    // `next` is a format string itself, with its braces doubled. The prefix "Used50_" and "use:
    // {}" give "Used50_0:" with "use: Used50_1" on the line below, and so on. A length of 50 makes
    // 50 links and a last template, number 50.
    std::string chain;
    for (int i = 0; i < length; ++i)
        chain
            += fmt::format("{}{}:\n  {}\n", prefix, i, fmt::format(fmt::runtime(next), prefix + std::to_string(i + 1)));
    sharedAssets().define(
        "templates", Data::fromYaml(fmt::format("{}{}{}: {}", chain, prefix, length, last), "Chain.yaml"));
}

TEST(Data, AChainOfTemplatesIsRefusedWhereItGoesTooDeep)
{
    // Each link holds the next, is the next, names it in a field, or holds it four objects down.
    struct Link {
        const char* kind;
        const char* next;
        // A number of links that stays within the limit. It is lower for Deep, where each link
        // takes four levels: 20 links are 80 levels.
        int loads;
        // How the message begins; the limit itself follows it.
        const char* refusal;
    };
    const Link links[] = {
        {"Held", "children: [{{use: {}}}]", 50, "objects are nested"},
        {"Used", "use: {}", 50, "templates are used inside one another"},
        {"Named", "TileScript: {{m_goRiggedExtraToSpawn: {}}}", 50, "assets name one another"},
        {"Deep", "children: [{{children: [{{children: [{{children: [{{use: {}}}]}}]}}]}}]", 20, "objects are nested"},
    };
    for (const auto& [kind, next, loads, refusal] : links) {
        for (const int length : {loads, 10'000}) {
            // The length is part of the prefix, so the short and the long chain do not define the
            // same names.
            const std::string prefix = fmt::format("{}{}_", kind, length);
            defineChain(prefix, next, length);
            const auto play = [&] { playScene(fmt::format("objects: [{{use: {}0}}]", prefix)); };
            if (length == loads) {
                EXPECT_NO_THROW(play()) << kind;
            } else {
                // Near the top of the file, where the chain went past the limit, not at its end.
                EXPECT_THAT(play,
                    testing::ThrowsMessage<DataError>(testing::MatchesRegex(
                        fmt::format(R"(Chain\.yaml:[0-9]{{2,3}}: {} more than 100 deep)", refusal))))
                    << kind;
            }
        }
    }

    // A link loaded before brings its depth along. With one from the middle loaded first, a scene that uses link 0
    // names 100 assets in a chain and loads, or 101 and does not.
    const char* const named = "TileScript: {{m_goRiggedExtraToSpawn: {}}}";
    const auto refused = testing::ThrowsMessage<DataError>(HasSubstr("assets name one another more than 100 deep"));
    for (const char* prefix : {"Fits", "Over"}) {
        defineChain(prefix, named, prefix == std::string("Fits") ? 100 : 101);
        // Loads the lower half by itself: 50 assets are named below Fits50, and 51 below Over50.
        // The 50 names that lead from link 0 to link 50 then make 100 and 101.
        EXPECT_NO_THROW(playScene(fmt::format("objects: [{{use: {}50}}]", prefix)));
    }
    EXPECT_NO_THROW(playScene("objects: [{use: Fits0}]"));
    EXPECT_THAT([] { playScene("objects: [{use: Over0}]"); }, refused);

    // Each template of a cycle counts as deep as the whole cycle and the deepest chain that any of them names outside,
    // whichever of them loaded first. CycleB does here, then CycleA inside it, then CycleC, which names CycleB back and
    // a chain of 60: 3 + 60 deep, one too many for a chain of 38 more that leads into CycleC.
    const auto naming = [](const char* what) {
        return fmt::format("objects: [{{TileScript: {{m_goRiggedExtraToSpawn: {}}}}}]", what);
    };
    // Out0 to Out59, which are the 60 assets of the chain.
    defineChain("Out", named, 59);
    sharedAssets().define("templates",
        Data::fromYaml("CycleA: {TileScript: {m_goRiggedExtraToSpawn: CycleC}}\n"
                       "CycleB: {TileScript: {m_goRiggedExtraToSpawn: CycleA}}\n"
                       "CycleC: {TileScript: {m_goRiggedExtraToSpawn: CycleB}, children: [{TileScript: "
                       "{m_goRiggedExtraToSpawn: Out0}}]}",
            "Cycle.yaml"));
    // Into0 names Into1 to Into38, which are 38 assets, and the last of them leads to the 63 of
    // the cycle: 101 in all.
    defineChain("Into", named, 38, "{TileScript: {m_goRiggedExtraToSpawn: CycleC}}");
    EXPECT_NO_THROW(playScene(naming("CycleB")));
    EXPECT_THAT([] { playScene("objects: [{use: Into0}]"); }, refused);

    // A cycle that goes too deep is refused whole: LoopA, which loaded inside LoopB before LoopB failed, too.
    defineChain("Tail", named, 99);
    // Tail0 to Tail99 are 100 assets, so the two of the loop come on top of a chain that already
    // fills the limit.
    sharedAssets().define("templates",
        Data::fromYaml("LoopA: {TileScript: {m_goRiggedExtraToSpawn: LoopB}}\n"
                       "LoopB: {TileScript: {m_goRiggedExtraToSpawn: LoopA}, children: [{TileScript: "
                       "{m_goRiggedExtraToSpawn: Tail0}}]}",
            "Loop.yaml"));
    // The order matters: LoopB fails first, with LoopA loaded inside it. If that LoopA were kept,
    // the second scene would load.
    for (const char* loop : {"LoopB", "LoopA"})
        EXPECT_THAT([&] { playScene(naming(loop)); }, refused) << loop;
}

TEST(Data, AKeyGivenTwiceIsRefusedInASmallMapAndInALargeOne)
{
    for (const int keys : {3, 40}) {
        std::string yaml;
        for (int key = 0; key < keys; ++key)
            yaml += fmt::format("k{}: {}\n", key, key);
        EXPECT_EQ(Data::fromYaml(yaml, "t").entries().size(), static_cast<size_t>(keys));
        EXPECT_THAT([&] { Data::fromYaml(yaml + "k1: again\n", "t"); },
            testing::ThrowsMessage<DataError>(testing::StrEq(fmt::format("t:{}: 'k1' is given twice", keys + 1))));
    }
}

TEST(Data, AnUnknownKeyOfASceneIsToldEveryKeyThatAScenesTakes)
{
    // The expected text spells the keys out in order, so renaming one, or adding one ahead of
    // "set", has to be followed here.
    EXPECT_THAT([] { playScene("bord: |\n  S 1"); },
        testing::ThrowsMessage<DataError>(
            HasSubstr("Test.yaml:1: unknown key 'bord'; expected one of: base, board, objects, script, set")));
}

}
