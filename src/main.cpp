/*
 * Reads the command line into Options, builds the platform parts from them and runs the game in
 * its window. Exceptions that escape play or the parsing, wrong arguments included, end in main as
 * one line on stderr and exit status 1.
 */
#include "platform/data/Assets.h"
#include "platform/system/Runtime.h"
#include "platform/system/Window.h"

#include <CLI/CLI.hpp>

#include <random>

using namespace tv;

namespace {

struct Options {
    std::string dataFolder;
    std::string saveFolder;
    std::string scene;
    std::string size;
    // Drawn afresh for each run unless --seed replaces it.
    uint64_t seed = std::random_device()();
};

void play(const Options& options)
{
    // No size given leaves the choice to Window::open.
    const auto size = options.size.empty() ? std::nullopt : std::optional(parseScreenSize(options.size));
    // Locals are destroyed in reverse order, so the runtime goes before the parts it was built
    // from. Keep it declared last.
    Assets assets(AssetFolders::locate(options.dataFolder));
    const std::unique_ptr<Window> window = Window::open("Terravow", size);
    Preferences preferences(options.saveFolder.empty() ? defaultSaveFolder() : options.saveFolder);
    SystemClock clock;
    SystemDevice device;
    // Takes the mixer's place when openSoundCard returns null, so the game also runs without
    // sound.
    AudioOutput silence;
    const std::unique_ptr<Mixer> mixer = Mixer::openSoundCard();

    Runtime runtime({assets, preferences, clock, mixer ? *mixer : silence, device, window->screen(), options.seed});
    runtime.start(options.scene);
    window->run(runtime);
}

}

int main(int argc, char** argv)
try {
    Options options;
    CLI::App app("Terravow: dig for treasure, and put a giant robot together again.");
    app.add_option("--data", options.dataFolder, "The data folder");
    app.add_option("--save-dir", options.saveFolder, "Where the saved game is kept");
    app.add_option("--scene", options.scene, "The scene to start in");
    app.add_option("--seed", options.seed, "The seed of all randomness");
    app.add_option("--size", options.size, "The window's size, such as 480x720");
    app.set_version_flag("--version", "Terravow " TERRAVOW_VERSION);
    // CLI11 reports --help and --version as exceptions of type Success. They are caught here so
    // that they print their text and do not count as failures.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }
    play(options);
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "terravow: %s\n", failure.what());
    return 1;
}
