// Game logic, physics and routines of one frame of the real riding scene at the reference load
// (wave 10, 1000 live bullets, 50 enemies, 20 pickups, 500 particles), against the 16.7 ms frame
// budget; the same with 0 to 2000 live bullets, whose cost must grow linearly; idle pools of 4000
// copies against pools of 100; and the heap allocations of a steady frame. Only the frame itself is
// timed and counted, not the bench's top-up of the crowd before it, except in the spawning sweep,
// which times the top-up alone: handing out the copies of pools that are nearly all in use, with 500
// to 4000 live bullets, whose cost per spawned bullet must stay the same. --frames=N and --warm-up=N set
// the run's length (600 timed frames after 1200, long enough for every pooled enemy to have had its
// first activation, whose one-off set-up allocates).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/riding/RidingLoad.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/RunLength.h"

namespace {

// Kept out of line under its own name, so callgrind can count the timed frames alone
// (--toggle-collect=*SimulateFrame*); the barrier after the frame keeps it from ending in a jump,
// which callgrind would not count inside.
[[gnu::noinline]] void SimulateFrame(RidingLoad& load) {
    load.RunFrame();
    benchmark::ClobberMemory();
}

// Plays the load up to its marks before anything is counted.
void WarmUp(RidingLoad& load, const bench::RunLength& length) {
    for (int frame = 0; frame < length.warmUpFrames; ++frame) {
        load.TopUp();
        load.RunFrame();
    }
}

void RunAtMarks(benchmark::State& state, const RidingLoad::Marks& marks, const bench::RunLength& length) {
    RidingLoad load(marks);
    WarmUp(load, length);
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

[[gnu::noinline]] int SpawnFrame(RidingLoad& load) {
    const int before = load.liveBullets();
    load.TopUp();
    benchmark::ClobberMemory();
    return load.liveBullets() - before;
}

void SpawnAtMarks(benchmark::State& state, const RidingLoad::Marks& marks, const bench::RunLength& length) {
    RidingLoad load(marks);
    WarmUp(load, length);
    double spawned = 0.0;
    double seconds = 0.0;
    for (auto _ : state) {
        load.RunFrame();
        const auto start = std::chrono::steady_clock::now();
        spawned += SpawnFrame(load);
        const auto end = std::chrono::steady_clock::now();
        seconds += std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["spawns/frame"] = spawned / static_cast<double>(state.iterations());
    state.counters["ns/spawn"] = spawned > 0.0 ? seconds * 1e9 / spawned : 0.0;
}

void Register(const bench::RunLength& length) {
    auto timed = [&length](benchmark::internal::Benchmark* benchmark) {
        benchmark->UseManualTime()->Iterations(length.frames)->Unit(benchmark::kMicrosecond);
    };
    timed(benchmark::RegisterBenchmark("SimulationAtReferenceLoad", [length](benchmark::State& state) {
        RunAtMarks(state, RidingLoad::Marks{}, length);
    }));
    auto* sweep = benchmark::RegisterBenchmark("SimulationBulletSweep", [length](benchmark::State& state) {
        RidingLoad::Marks marks;
        marks.bullets = static_cast<int>(state.range(0));
        RunAtMarks(state, marks, length);
    });
    timed(sweep->Arg(0)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000));
    auto* idle = benchmark::RegisterBenchmark("SimulationIdlePool", [length](benchmark::State& state) {
        RidingLoad::Marks marks;
        marks.idleCopies = static_cast<int>(state.range(0));
        RunAtMarks(state, marks, length);
    });
    timed(idle->Arg(100)->Arg(4000));
    auto* spawning = benchmark::RegisterBenchmark("SpawningBulletSweep", [length](benchmark::State& state) {
        RidingLoad::Marks marks;
        marks.bullets = static_cast<int>(state.range(0));
        SpawnAtMarks(state, marks, length);
    });
    timed(spawning->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunLength::RunBenchmarks(argc, argv, {600, 1200}, Register);
}
