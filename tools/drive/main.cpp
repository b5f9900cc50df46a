/*
 * Turns a command line into one of five jobs and the job's outcome into an exit code. `add` gives
 * each subcommand the same shared options, bound to members of the Driver, and wraps its job in a
 * callback that CLI11 calls while parsing, so the work itself happens inside `parse`. Results go
 * to standard output as JSON, complaints to standard error. A job answers with a bool that becomes
 * exit code 0 or 1, and an exception travels on to the outermost `main`.
 */
#include "drive/Bot.h"
#include "drive/Campaign.h"
#include "drive/Monkey.h"
#include "drive/Script.h"
#include "drive/Validate.h"
#include "platform/system/Window.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

using namespace tv;

namespace {

class Driver {
public:
    Driver()
    {
        // Exactly one subcommand must be named, so one job runs per call of the program.
        m_app.require_subcommand(1);
        // `add` returns the subcommand, so options of its own can be chained on. The job reads the
        // members when it is called, after they have been filled from the command line.
        add("run", "Carries out a script of commands", [&] {
            return run();
        }).add_option("script", m_scriptFile, "Standard input if there is none");
        add("validate", "Loads every scene, template and asset", [&] {
            const Data result = validate(m_options);
            return report(result, result["errors"].items().empty());
        });
        CLI::App& solving = add("solve", "Lets the bot play one level on many seeds", [&] {
            const Data result = solve(m_options, m_seeds, m_reckless);
            return report(result, result["faults"].items().empty());
        });
        // Zero and negative counts are refused while parsing, before the job starts.
        solving.add_option("--seeds", m_seeds, "How many")->check(CLI::Range(1, std::numeric_limits<int>::max()));
        solving.add_flag("--reckless", m_reckless, "Take the shortest way, whatever it costs");
        add("campaign", "Lets the bot play the whole game", [&] {
            const Data result = campaign(m_options, m_screenshotFolder);
            return report(result, result["faults"].items().empty());
        }).add_option("--screenshots", m_screenshotFolder, "A folder for pictures of every level and story scene");
        add("monkey", "Throws random input at the game",
            [&] {
                // Gets standard error as its stream, which leaves standard output to the JSON.
                const Data result = monkey(m_options, m_events, std::cerr);
                return report(result, result["failures"].asInt() == 0);
            })
            .add_option("--events", m_events, "How many")
            ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    }

    int main(int argc, char** argv)
    {
        try {
            m_app.parse(argc, argv);
        } catch (const CLI::Success& request) {
            // A request for help arrives as an exception too. It must be caught before
            // std::exception, from which it derives; `exit` prints the help and returns 0.
            return m_app.exit(request);
        } catch (const std::exception& failure) {
            // Whoever reads the closing line of JSON must find one after a failure too.
            if (!m_app.get_subcommands().empty())
                report(Data::map({{"error", Data::text(failure.what())}}), false);
            throw;
        }
        return m_succeeded ? 0 : 1;
    }

private:
    CLI::App& add(const std::string& name, const std::string& purpose, const std::function<bool()>& action)
    {
        CLI::App& command = *m_app.add_subcommand(name, purpose);
        command.add_option("--data", m_options.dataFolder, "The data folder");
        command.add_option("--save-dir", m_options.saveFolder, "Where the saved game is kept; in memory if not given");
        // A list option would otherwise swallow the words after it. This way each `--set` takes
        // one, so in `run --set A=1 play.txt` the last word is still the script, and more values
        // need more `--set`.
        command.add_option("--set", m_options.stored, "KEY=VALUE, stored before the first scene")
            ->allow_extra_args(false);
        command.add_option("--scene", m_options.scene, "The scene to start in");
        command.add_option("--seed", m_options.seed, "The seed of all randomness");
        command.add_option("--size", m_size, "The screen's size");
        command.add_option("--dpi", m_density, "The screen's density")->check(CLI::Range(20.0f, 2000.0f));
        command.add_option("--clock", m_options.clock, "The UTC time at the start");
        // Copies `action`, because the parameter is gone by the time the callback runs. Size and
        // density are put together only here, when both have been read; the one density serves
        // both axes.
        command.callback([this, action] {
            const glm::ivec2 size = parseScreenSize(m_size);
            m_options.screen = {size.x, size.y, Vec2(m_density)};
            m_succeeded = action();
        });
        return command;
    }

    static bool report(const Data& result, bool succeeded)
    {
        std::cout << result.toJson() << '\n';
        return succeeded;
    }

    bool run()
    {
        std::ifstream file(m_scriptFile);
        // Opening a directory as a file can succeed on some systems, so it is tested for
        // separately. An empty name means standard input, where the unopened `file` is no fault.
        if (!m_scriptFile.empty() && (!file || std::filesystem::is_directory(m_scriptFile)))
            throw std::runtime_error("cannot read " + m_scriptFile);
        Session session(m_options);
        const bool allOk = runScript(session, m_scriptFile.empty() ? std::cin : file, std::cout);
        // No command can ask for what goes wrong in the last save.
        session.log.clear();
        session.runtime().quit();
        // Printed for the user only; the exit code depends on the script's replies alone.
        for (const std::string& complaint : session.complaints())
            std::cerr << "terravow-drive: " << complaint << '\n';
        return allOk;
    }

    CLI::App m_app {"Runs Terravow without a window."};
    SessionOptions m_options;
    std::string m_size = "480x720";
    float m_density = 160;
    std::string m_scriptFile;
    std::string m_screenshotFolder;
    int m_events = 1000;
    int m_seeds = 1;
    bool m_reckless = false;
    bool m_succeeded = false;
};

}

// The try block spans the whole function, so a failure while the Driver is being built gets the
// same message and exit code as one from a job.
int main(int argc, char** argv)
try {
    return Driver().main(argc, argv);
} catch (const std::exception& failure) {
    std::cerr << "terravow-drive: " << failure.what() << '\n';
    return 1;
}
