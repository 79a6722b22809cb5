#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

// A store in a fresh temporary folder for the length of one benchmark.
class BenchStore {
public:
    BenchStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "jalanan-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            folder = pattern;
        }
        PlayerPrefs::Open(folder);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;
    ~BenchStore() {
        PlayerPrefs::SetDataDirectory({});
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

// One committed, synced write: what a volume slider or the game-over high score costs.
void SetIntCommitted(benchmark::State& state) {
    const BenchStore store;
    int value = 0;
    for (auto _ : state) {
        PlayerPrefs::SetInt("MoneyScore", ++value);
    }
}
BENCHMARK(SetIntCommitted)->Unit(benchmark::kMicrosecond);

void SetStringCommitted(benchmark::State& state) {
    const BenchStore store;
    const std::string names[] = {std::string(12, 'x'), std::string(12, 'y')};
    int turn = 0;
    for (auto _ : state) {
        PlayerPrefs::SetString("UserId", names[++turn % 2]);
    }
}
BENCHMARK(SetStringCommitted)->Unit(benchmark::kMicrosecond);

// Reads come from memory; menus read a dozen keys when they open.
void GetInt(benchmark::State& state) {
    const BenchStore store;
    PlayerPrefs::SetInt("unlockItems3", 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetInt("unlockItems3"));
    }
}
BENCHMARK(GetInt);

// Opening at first use: integrity check and loading every key, here a wardrobe's worth.
void OpenWithKeys(benchmark::State& state) {
    const BenchStore store;
    for (int item = 0; item < state.range(0); ++item) {
        PlayerPrefs::SetInt("unlockItems" + std::to_string(item), 1);
    }
    for (auto _ : state) {
        PlayerPrefs::Close();
        benchmark::DoNotOptimize(PlayerPrefs::Open(store.path()));
    }
}
BENCHMARK(OpenWithKeys)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
