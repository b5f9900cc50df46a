/*
 * Checks how commands chain, repeat and fail, on small scenes written as text. Objects refer to
 * one another by name there, run() sets off the command on a named object, and a CountRuns at the
 * end of the chain shows how often it got that far. Actions that take effect later, such as
 * destroying or delaying, need frames or waiting time before the result is read.
 */
#include "core/commands/Command.h"

#include "support/Play.h"

namespace tv {

/// Stands at the end of a chain.
class CountRuns : public Command {
public:
    int runs = 0;

private:
    void onExecute() override { ++runs; }
};

// Makes the type known under its name, so that the scene texts below can use it.
TV_COMPONENT(CountRuns, Command);

namespace {

    void run(std::string_view name) { objectNamed(name).get<Command>()->execute(); }
    // Finds one counter in the whole world, so a scene that uses this must hold exactly one.
    int runs() { return world().find<CountRuns>()->runs; }

}

TEST(Commands, RunOnceUntilArmedAgainEvenOnInactiveObjects)
{
    Session game = playScene(R"(
objects:
  - {name: Group, CommandGroup: {m_bAtStart: true, m_commands: [Counter]}}
  - {name: Arm, CommandEnableBehavior: {m_behaviour: CommandGroup}}
  - {name: Counter, active: false, CountRuns: {}}
)");
    // The group runs by itself at the start, which uses up its one run; the call by hand below
    // adds nothing.
    game.frames();
    run("Group");
    EXPECT_EQ(runs(), 1);
    run("Arm");
    run("Group");
    EXPECT_EQ(runs(), 2);
}

TEST(Commands, ACircleWithoutADelayIsAnError)
{
    Session game = playScene(R"(
objects:
  - {name: Ping, CommandGroup: {m_bAtStart: true, m_commands: [Pong]}}
  - {name: Pong, CommandGroup: {m_commands: [Ping]}}
)");
    // Followed blindly, the two groups would call each other without end. The chain has to break
    // off with a single complaint.
    game.frames();
    EXPECT_THAT(game.complaints(), testing::ElementsAre(testing::HasSubstr("in a circle through Ping")));
}

TEST(Commands, AGroupSkipsMembersThatAreDisabledOrGoneByTheirTurn)
{
    Session game = playScene(R"(
objects:
  - {name: Group, CommandGroup: {m_commands: [Gone, Counter, Disarm, Counter]}}
  - {name: Gone, CommandDestroy: {}}
  - {name: Disarm, CommandEnable: {m_behaviour: CountRuns, m_bDisable: true}}
  - {name: Counter, CountRuns: {}}
)");
    run("Gone");
    game.frames();
    EXPECT_FALSE(world().findByName("Gone"));
    // Each member is judged when its turn comes: the first Counter runs, Disarm then disables it,
    // and the second is skipped. A check made up front would count 2.
    run("Group");
    EXPECT_EQ(runs(), 1);
}

TEST(Commands, ATargetThatIsGoneEndsTheActionQuietly)
{
    Session game = playScene(R"(
objects:
  - {name: Gone, CommandDestroy: {}, Animator: {set: UiPopIn}, TweenScale: {}, Light: {}}
  - {name: Trigger, active: false, OnEnableTrigger: {m_cmd: Gone}}
  - name: Group
    CommandGroup:
      m_commands:
        - CommandParent: {m_transTarget: Gone}
        - CommandPlayAnimation: {m_animator: Gone, m_strStateName: Any}
        - CommandPlayTween: {m_tweenBase: Gone}
        - CommandPlayTween: {m_tweenBase: {TweenLightIntensity: {m_light: Gone}}}
        - CommandPlayTween: {m_tweenBase: {TweenTransform: {m_transTarget: Gone, m_transStart: ., m_transEnd: .}}}
        - CommandActivate: {m_goToActivate: Trigger}
        - CountRuns: {}
)");
    // The target goes before the group runs. Each member then meets the dead reference in its own
    // way, and the counter at the end shows that none of them stopped the group.
    run("Gone");
    game.frames();
    run("Group");
    EXPECT_EQ(runs(), 1);
    EXPECT_THAT(game.complaints(), testing::IsEmpty());
}

TEST(Commands, AOnceOnlyDelayCountsFromItsFirstRunAndARepeatingOneFromItsLast)
{
    // Both runs are asked for, at 0 and at 0.5 seconds. The once-only delay ignores the second and
    // is due at 1; the repeating one starts over and is due at 1.5.
    const std::pair<const char*, double> cases[] = {
        {"CommandDelay: {m_fDelay: 1, m_command: CountRuns}", 1},
        {"CommandDelay: {m_fDelay: 1, m_command: CountRuns, m_bOnce: false}", 1.5},
        {"CommandRandomDelay: {m_fDelayMin: 3, m_fDelayMax: 3, m_command: CountRuns}", 3},
    };
    for (const auto& [delay, due] : cases) {
        Session game = playScene(fmt::format("objects: [{{name: Delay, {}}}, {{CountRuns: {{}}}}]", delay));
        run("Delay");
        game.wait(0.5f);
        run("Delay");
        ASSERT_TRUE(game.waitUntil([] { return runs() > 0; }));
        EXPECT_NEAR(timing().time, due, 0.04) << delay;
        // Long enough for a second timer, started by the other run, to show itself.
        game.wait(4);
        EXPECT_EQ(runs(), 1) << delay;
    }
}

TEST(Commands, DestroyingATargetThatIsGoneSparesTheCommandsOwnObject)
{
    Session game = playScene("objects: [{name: Script, CommandDestroy: {m_goGameObject: Rock}}, {name: Rock}]");
    // Without a target the command destroys its own object, so a target that has gone must not be
    // mistaken for one never set.
    objectNamed("Rock").destroyNow();
    run("Script");
    game.frames();
    EXPECT_TRUE(world().findByName("Script"));
}

TEST(Commands, ActivatingAnObjectFiresItsTriggerEachTime)
{
    Session game = playScene(R"(
objects:
  - {name: Lamp, CommandActivate: {m_bDeactivate: true}, OnEnableTrigger: {m_cmd: CountRuns}}
  - {name: Show, CommandActivate: {m_goToActivate: Lamp}}
  - {CountRuns: {}}
)");
    run("Lamp");
    // This one run dates from the start of the scene, when Lamp came up active; switching it off
    // adds none.
    EXPECT_EQ(runs(), 1);
    run("Show");
    EXPECT_EQ(runs(), 2);
}

TEST(Tweens, RunTheirFinishCommandAtEveryEnd)
{
    for (const auto& [mode, ends] : {std::pair("Clamp", 1), {"Loop", 3}, {"PingPong", 3}}) {
        Session game
            = playScene(fmt::format("objects: [{{TweenScale: {{m_eTweenMode: {}, m_cmdOnFinished: CountRuns}}, "
                                    "CountRuns: {{}}, CommandPlayTween: {{m_bAtStart: true, m_tweenBase: .}}}}]",
                mode));
        // Stops halfway between the third end and the fourth, so small timing errors cannot change
        // the count.
        game.wait(3.5f);
        EXPECT_EQ(runs(), ends) << mode;
    }
}

}
