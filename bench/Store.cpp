#include "platform/storage/Preferences.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

namespace tv {
namespace {
    namespace fs = std::filesystem;

    /// A save folder of its own, with as many keys as the argument says, half of them numbers and half texts, as the
    /// best energy of each level and the rest of a save are.
    class LargeSave {
    public:
        explicit LargeSave(int64_t keys)
        {
            Preferences store(m_folder);
            for (int64_t key = 0; key < keys; ++key) {
                if (key % 2)
                    store.setInt(fmt::format("Reward{}", key), static_cast<int>(key));
                else
                    store.setText(fmt::format("Text{}", key), "Thu, 17 Dec 2026 12:45:00 GMT");
            }
            store.flush();
        }
        LargeSave(const LargeSave&) = delete;
        LargeSave& operator=(const LargeSave&) = delete;
        ~LargeSave() { fs::remove_all(m_folder); }

        const std::string& folder() const { return m_folder; }

    private:
        std::string m_folder = fs::temp_directory_path() / fmt::format("terravow-bench-store-{}", getpid());
    };

    void reportSize(benchmark::State& state, const LargeSave& save)
    {
        state.counters["bytes"] = static_cast<double>(fs::file_size(save.folder() + "/save.json"));
        state.SetComplexityN(state.range(0));
    }

    /// Reading the save, as each start does.
    void StoreLoad(benchmark::State& state)
    {
        const LargeSave save(state.range(0));
        for (auto _ : state)
            benchmark::DoNotOptimize(Preferences(save.folder()).getInt("Reward1", 0));
        reportSize(state, save);
    }
    BENCHMARK(StoreLoad)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond)->Complexity();

    /// Writing it, as a quit does: both files, each synced.
    void StoreFlush(benchmark::State& state)
    {
        const LargeSave save(state.range(0));
        Preferences store(save.folder());
        for (auto _ : state)
            benchmark::DoNotOptimize(store.flush());
        reportSize(state, save);
    }
    BENCHMARK(StoreFlush)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond)->Complexity();
}
}
