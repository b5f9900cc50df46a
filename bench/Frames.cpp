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
    while (changes < 2 * world().sceneCount()) {
        const auto start = std::chrono::steady_clock::now();
        change();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        slowestFirstVisit = std::max(slowestFirstVisit, took.count());
    }
    state.counters["slowestFirstVisitMs"] = slowestFirstVisit;
    state.counters["residentBeforeMB"] = residentMegabytes();
    for ([[maybe_unused]] auto _ : state)
        change();
    state.counters["residentAfterMB"] = residentMegabytes();
}

BENCHMARK(sceneChange)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}
