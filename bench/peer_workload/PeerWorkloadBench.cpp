// The peer workload on our engine beside the same workload written straight on Box2D
// (BoxDirectWorld), at 1000 and 2000 bullets: the median time of a frame ("ms_median"), the hits
// during the timed frames, and, under callgrind, the instructions of one frame
// (--toggle-collect=*EngineFrame* or *BoxDirectFrame*, divided by the timed frames).
// --frames=N and --warm-up=N set the run's length (600 timed frames after 120).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/peer_workload/BoxDirectWorld.h"
#include "bench/peer_workload/PeerWorld.h"
#include "bench/support/RunLength.h"

namespace {

// Kept out of line under their own names, so callgrind can count the timed frames alone; the
// barrier after the frame keeps it from ending in a jump, which callgrind would not count inside.
[[gnu::noinline]] void EngineFrame(PeerWorld& world) {
    world.RunFrame();
    benchmark::ClobberMemory();
}

[[gnu::noinline]] void BoxDirectFrame(BoxDirectWorld& world) {
    world.RunFrame();
    benchmark::ClobberMemory();
}

double MedianMilliseconds(std::vector<double>& seconds) {
    const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
    std::nth_element(seconds.begin(), middle, seconds.end());
    return 1000.0 * *middle;
}

template <class World>
void RunFrames(benchmark::State& state, const bench::RunLength& length, void (*frame)(World&)) {
    World world(static_cast<int>(state.range(0)));
    for (int warmUp = 0; warmUp < length.warmUpFrames; ++warmUp) {
        world.RunFrame();
    }
    const long hitsBefore = world.hits();
    std::vector<double> seconds;
    seconds.reserve(static_cast<size_t>(length.frames));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame(world);
        const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(taken);
        seconds.push_back(taken);
    }
    state.counters["hits"] = static_cast<double>(world.hits() - hitsBefore);
    state.counters["ms_median"] = MedianMilliseconds(seconds);
}

void Register(const bench::RunLength& length) {
    auto timed = [&length](benchmark::internal::Benchmark* benchmark) {
        benchmark->UseManualTime()
            ->Iterations(length.frames)
            ->Unit(benchmark::kMicrosecond)
            ->Arg(1000)
            ->Arg(2000);
    };
    timed(benchmark::RegisterBenchmark("PeerWorkloadEngine", [length](benchmark::State& state) {
        RunFrames<PeerWorld>(state, length, EngineFrame);
    }));
    timed(benchmark::RegisterBenchmark("PeerWorkloadBox2dDirect", [length](benchmark::State& state) {
        RunFrames<BoxDirectWorld>(state, length, BoxDirectFrame);
    }));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunLength::RunBenchmarks(argc, argv, {600, 120}, Register);
}
