#include "drive/Session.h"
#include "platform/system/Window.h"

#include <benchmark/benchmark.h>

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

}
