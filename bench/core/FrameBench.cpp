// The cost of one frame of the engine core, and proof that a steady frame allocates nothing.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

using namespace engine;

// The cheapest possible component: DoNotOptimize keeps the compiler from dropping the update, so
// the measured time is the engine's own cost per object.
class Idle : public Component {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

class Looper : public Component {
public:
    void Start() override { StartCoroutine(Loop()); }
    // Never finishes, so each object keeps one suspended coroutine that the engine has to resume
    // again and again.
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
    int ticks = 0;
};

template <class T>
void RunFrames(benchmark::State& state, int objectCount) {
    // The clock is static, so it is reset to keep an earlier benchmark's time out of this one.
    Time::Reset();
    Scene scene;
    for (int i = 0; i < objectCount; ++i) {
        scene.CreateObject("object").AddComponent<T>();
    }
    FrameLoop loop;
    // Warm-up frames: first-frame work such as Start and the launch of the coroutines happens
    // here, outside the measurement.
    for (int i = 0; i < 10; ++i) {
        loop.Step(scene, 1.0f / 60.0f);
    }
    const long before = bench::AllocationCounter::Count();
    for (auto _ : state) {
        loop.Step(scene, 1.0f / 60.0f);
    }
    // An average over the timed frames: 3 allocations in 600 iterations would show as 0.005, and a
    // steady frame shows 0.
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCounter::Count() - before) /
                                     static_cast<double>(state.iterations());
}

void IdleObjects(benchmark::State& state) {
    RunFrames<Idle>(state, static_cast<int>(state.range(0)));
}
BENCHMARK(IdleObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void RunningRoutines(benchmark::State& state) {
    RunFrames<Looper>(state, static_cast<int>(state.range(0)));
}
BENCHMARK(RunningRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
