#include "drive/Session.h"
#include "platform/system/Window.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

namespace tv {

/// A whole frame, drawing included, once the scene has settled.
static void frame(benchmark::State& state, const char* scene, bool zoomedOut)
{
    sharedAssets().defineScene("Empty", "objects: [{Camera: {main: true}}]");
    Session session({.scene = scene});
    session.wait(4);
    session.wheel(zoomedOut ? -1 : 0);
    session.wait(2);
    session.window().draw();
    for ([[maybe_unused]] auto _ : state) {
        session.frames();
        session.window().draw();
    }
}

BENCHMARK_CAPTURE(frame, empty, "Empty", false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, map, "0_MainMenu", false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, typicalLevel, "8", false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, largestLevelZoomedOut, "30", true)->UseRealTime()->Unit(benchmark::kMillisecond);

template<class Work> static double millisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Twenty seconds of tapping about in a busy level, in which sounds, glyphs and effects are all used for the first
/// time.
static void firstUses(benchmark::State& state)
{
    const std::unique_ptr<Mixer> mixer = Mixer::openLoopback();
    Session session({.scene = "25", .audio = mixer.get()});
    session.frames();
    session.window().draw();
    Random random(1);
    double slowest = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto frame = [&] {
            if (timing().frame % 30 == 0)
                session.tap(
                    session.toWindow(screen().size() / 2.0f + Vec2(random.range(-110, 110), random.range(-110, 110))));
            else
                session.frames();
            session.window().draw();
        };
        slowest = std::max(slowest, millisecondsOf(frame));
    }
    state.counters["slowestFrameMs"] = slowest;
}

BENCHMARK(firstUses)->Iterations(1200)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From nothing to the map's first picture: data, graphics driver and all.
static void launch(benchmark::State& state)
{
    // Another spelling of the folder gets assets of its own, with nothing loaded yet.
    static std::string folder = AssetFolders::locate().data;
    for ([[maybe_unused]] auto _ : state) {
        Session session({.dataFolder = folder += "/."});
        session.frames();
        session.window().draw();
    }
}

BENCHMARK(launch)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

static double residentMegabytes()
{
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// From the frame that asks for a scene to its first picture, going to and fro between the map and every level.
static void sceneChange(benchmark::State& state)
{
    Session session;
    int changes = 0;
    const auto change = [&] {
        world().loadScene(changes % 2 == 0 ? 1 + changes / 2 % (world().sceneCount() - 1) : 0);
        ++changes;
        session.frames(2);
        session.window().draw();
        session.log.clear();
    };

    double slowestFirstVisit = 0;
    session.window().draw();
    while (changes < 2 * world().sceneCount())
        slowestFirstVisit = std::max(slowestFirstVisit, millisecondsOf(change));
    state.counters["slowestFirstVisitMs"] = slowestFirstVisit;
    state.counters["residentBeforeMB"] = residentMegabytes();
    for ([[maybe_unused]] auto _ : state)
        change();
    state.counters["residentAfterMB"] = residentMegabytes();
}

BENCHMARK(sceneChange)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}
