/*
 * Drives whole sessions by script, by direct calls and by the bot, and checks what such runs
 * depend on: a reply for each command, a clock without drift, a full stop after quitting, and
 * outcomes that follow from the seed alone. Sessions run one after another in the same process, so
 * state left over from an earlier one would show in a later result.
 */
#include "drive/Bot.h"
#include "drive/Script.h"
#include "platform/system/Window.h"
#include "support/Play.h"

#include <sstream>

using testing::HasSubstr;

namespace tv {

TEST(Driver, RepliesToEveryLineAndFailsIfAnyCommandDid)
{
    Session session({.stored = {"Coins=4", "Note=4x"}, .scene = "2"});
    // The comment line gets no reply, which leaves seven. Three commands in a row are refused, and
    // those after them still run, but one refusal is enough to make runScript return false.
    std::istringstream script("# a comment\nscene\nfly\ntap 1\nclick Nowhere\nwait 0.1\nstore\nget GameManager\n");
    std::ostringstream replies;
    EXPECT_FALSE(runScript(session, script, replies));

    std::vector<std::string> lines;
    std::istringstream reader(replies.str());
    for (std::string line; std::getline(reader, line);)
        lines.push_back(line);
    const auto refused = testing::StartsWith(R"({"ok":false,"error":)");
    // The store reply types its values: "4" comes back as a number, while "4x" is not wholly
    // numeric and stays text.
    EXPECT_THAT(lines,
        testing::ElementsAre(HasSubstr(R"("scene":"2","timeScale":1)"), refused, refused, refused, R"({"ok":true})",
            AllOf(HasSubstr(R"("Coins":4)"), HasSubstr(R"("Note":"4x")")), HasSubstr(R"("m_eGameState":"Playing")")));
}

TEST(Driver, TheClockKeepsExactTimeInTheBackgroundAndNothingRunsAfterQuitting)
{
    Session session({.stored = {"Level=2"}});
    const UtcTime start = utcNow();
    session.runtime().suspend();
    session.wait(1800);
    session.runtime().resume();
    // 1800 seconds must come out as 30 minutes to the millisecond, which leaves no room for
    // rounding errors that add up over many short steps.
    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(utcNow() - start), std::chrono::minutes(30));

    session.frames();
    session.escape();
    session.clickButton("PauseMenu.quitGame");
    const auto lastFrame = timing().frame;
    session.escape();
    EXPECT_EQ(timing().frame, lastFrame);
}

TEST(Driver, OneSeedGivesOneOutcomeWhateverRanBeforeAndWhetherOrNotItIsDrawn)
{
    const auto play = [](uint64_t seed, bool drawn) {
        Session session({.scene = "29", .seed = seed});
        for (int second = 0; second < 4; ++second) {
            session.wait(1);
            if (drawn)
                session.window().draw();
        }
        Bot(session).playLevel();
        // A fingerprint of the run. The dice value is included because one random draw too many
        // would change it even where frames and tiles agree.
        return fmt::format("{} {} {}", timing().frame, runCommand(session, "get TileScript").toJson(), dice().value());
    };
    const std::string first = play(7, false);
    // The run with seed 8 stands between the two with seed 7, so anything it leaves behind would
    // spoil the last comparison.
    EXPECT_NE(play(8, false), first);
    EXPECT_EQ(play(7, true), first);
}

TEST(Driver, TheRandomSourceIsTheSameOnEveryPlatform)
{
    // Fixed results pin down both the generator and the way it maps to a range. The distributions
    // of the standard library may differ between implementations.
    Random random(0);
    EXPECT_EQ(random.integer(0, 1000), 535);
    EXPECT_EQ(random.integer(0, 1000), 700);
}

}
