#include "board/grid/GridBuilder.h"
#include "board/tiles/TileScript.h"
#include "board/walking/TilePathfinding.h"
#include "drive/Session.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace tv {
namespace {
    constexpr int c_largeBoard = 12;

    /// A square board with the start in its bottom left corner.
    SessionOptions squareBoard(int64_t side, float wallsToRemove = 0.4f)
    {
        sharedAssets().defineScene("Bench",
            fmt::format(R"(
base: Level
set:
  PlayerStart: {{position: [{1}, 0, {1}]}}
  GridBuilder: {{gridSizeX: {0}, gridSizeY: {0}, m_iLineRemoverTiles: 0, m_fWallAmountToRemove: {2}}}
)",
                side, static_cast<float>(1 - side) / 2, wallsToRemove));
        return {.scene = "Bench"};
    }

    /// The level's whole first frame, of which the build is most.
    void BoardBuild(benchmark::State& state)
    {
        SessionOptions options = squareBoard(c_largeBoard);
        std::optional<Session> session;
        for (auto _ : state) {
            state.PauseTiming();
            session.emplace(options);
            ++options.seed;
            state.ResumeTiming();
            session->frames();
        }
    }
    BENCHMARK(BoardBuild)->Unit(benchmark::kMillisecond);

    /// One tile with four sides is left, far from the avatar, so that each side floods nearly the whole board.
    /// The argument is the share of walls drawn for removal, in percent; 1000 leaves next to none.
    void SlowestSearch(benchmark::State& state)
    {
        Session session(squareBoard(c_largeBoard, static_cast<float>(state.range(0)) / 100));
        session.frames();
        GridBuilder& board = *GridBuilder::Instance();
        const Vec3 target = board.v3CellCenter({c_largeBoard - 2, 1});
        for (const Handle<Object>& tile : std::vector(board.RemainingTiles())) {
            if (tile->position() != target)
                tile->get<TileScript>()->SimpleRemove(false, false, true, false, true);
        }
        session.frames();
        for (auto _ : state)
            benchmark::DoNotOptimize(TilePathfinding::Instance()->lStartGetPath(target));
    }
    BENCHMARK(SlowestSearch)->Arg(40)->Arg(1000)->Unit(benchmark::kMicrosecond);

    void LogicPerFrame(benchmark::State& state)
    {
        Session session(squareBoard(state.range(0)));
        session.wait(5);
        for (auto _ : state)
            session.frames();
    }
    BENCHMARK(LogicPerFrame)->Arg(6)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);
}
}
