// Game logic, physics and routines of one frame of the real riding scene at the reference load
// (wave 10, 1000 live bullets, 50 enemies, 20 pickups, 500 particles), against the 16.7 ms frame
// budget; the same with 0 to 2000 live bullets, whose cost must grow linearly; idle pools of 4000
// copies against pools of 100; and the heap allocations of a steady frame. Only the frame itself is
// timed and counted, not the bench's top-up of the crowd before it.
#include "bench/riding/RidingLoad.h"
#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Long enough for every pooled enemy to have had its first activation, whose one-off set-up
// allocates, so the timed frames see the steady game.
constexpr int warmUpFrames = 1200;

// Kept out of line under its own name, so callgrind can count the timed frames alone
// (--toggle-collect=*SimulateFrame*).
[[gnu::noinline]] void SimulateFrame(RidingLoad& load) { load.RunFrame(); }

void RunAtMarks(benchmark::State& state, const RidingLoad::Marks& marks) {
    RidingLoad load(marks);
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        load.TopUp();
        load.RunFrame();
    }
    long allocations = 0;
    double bulletsSeen = 0.0;
    double enemiesSeen = 0.0;
    double particlesSeen = 0.0;
    for (auto _ : state) {
        load.TopUp();
        bulletsSeen += load.liveBullets();
        enemiesSeen += load.liveEnemies();
        particlesSeen += load.liveParticles();
        const long allocationsBefore = bench::AllocationCounter::Count();
        const auto start = std::chrono::steady_clock::now();
        SimulateFrame(load);
        const auto end = std::chrono::steady_clock::now();
        allocations += bench::AllocationCounter::Count() - allocationsBefore;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["bullets"] = bulletsSeen / frames;
    state.counters["enemies"] = enemiesSeen / frames;
    state.counters["particles"] = particlesSeen / frames;
}

void BM_SimulationAtReferenceLoad(benchmark::State& state) {
    RunAtMarks(state, RidingLoad::Marks{});
}

void BM_SimulationBulletSweep(benchmark::State& state) {
    RidingLoad::Marks marks;
    marks.bullets = static_cast<int>(state.range(0));
    RunAtMarks(state, marks);
}

void BM_SimulationIdlePool(benchmark::State& state) {
    RidingLoad::Marks marks;
    marks.idleCopies = static_cast<int>(state.range(0));
    RunAtMarks(state, marks);
}

constexpr int measuredFrames = 600;

BENCHMARK(BM_SimulationAtReferenceLoad)
    ->UseManualTime()
    ->Iterations(measuredFrames)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimulationBulletSweep)
    ->UseManualTime()
    ->Iterations(measuredFrames)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Arg(0)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimulationIdlePool)
    ->UseManualTime()
    ->Iterations(measuredFrames)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Arg(100)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
