// Drawing one frame of the real riding scene at the reference load (wave 10, 1000 live bullets, 50
// enemies, 20 pickups, 500 particles) offscreen at 1080 x 1920, against the 16.7 ms frame budget:
// through the software OpenGL of the machine (SDL's offscreen video driver and its OpenGL renderer,
// waiting for the frame to be finished), and through SDL's software renderer into memory, as
// headless screenshots are drawn. Each frame's draw calls are counted: a call is made at every change
// of texture or blend mode, so the count is the frame's texture switches. The simulation between the
// frames is not timed; quads the backend left out because opaque ones drawn later hid them are
// counted too. --frames=N and --warm-up=N set the run's length (120 timed frames after 30).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/riding/RidingLoad.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/RunLength.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TextureCache.h"
#include "game/data/GameAssets.h"

namespace {

constexpr engine::PixelSize frameSize{engine::Screen::defaultWidth, engine::Screen::defaultHeight};

// Kept out of line under its own name, so callgrind can count the drawn frames alone
// (--toggle-collect=*DrawFrame*); the barrier after the frame keeps it from ending in a jump, which
// callgrind would not count inside.
[[gnu::noinline]] void DrawFrame(RidingLoad& load, engine::RenderBackend& backend) {
    load.riding().Service<engine::RenderService>().Render(backend);
    backend.Present();
    benchmark::ClobberMemory();
}

// A hidden window of SDL's offscreen video driver, whose renderer is the machine's OpenGL.
class OffscreenWindow {
public:
    OffscreenWindow() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window = SDL_CreateWindow("Jalanan bench", 0, 0, frameSize.width, frameSize.height,
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        }
    }
    ~OffscreenWindow() {
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;

    SDL_Window* window = nullptr;
};

// Reading one pixel back waits until the renderer has drawn everything asked of it.
void WaitForTheFrame(SDL_Window* window) {
    if (SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr) {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
}

void MeasureFrames(benchmark::State& state, engine::SdlRenderBackend& backend, SDL_Window* window,
                   const bench::RunLength& length) {
    backend.textures().SetAssetRoot(GameAssets::Root().string());
    RidingLoad load(RidingLoad::Marks{});
    for (int frame = 0; frame < length.warmUpFrames; ++frame) {
        load.TopUp();
        load.RunFrame();
        DrawFrame(load, backend);
        WaitForTheFrame(window);
    }
    long long drawCalls = 0;
    const long long hiddenBefore = backend.hiddenQuadCount();
    long allocations = 0;
    for (auto _ : state) {
        load.TopUp();
        load.RunFrame();
        const long long callsBefore = backend.geometryCallCount();
        const long allocationsBefore = bench::AllocationCounter::Count();
        const auto start = std::chrono::steady_clock::now();
        DrawFrame(load, backend);
        WaitForTheFrame(window);
        const auto end = std::chrono::steady_clock::now();
        allocations += bench::AllocationCounter::Count() - allocationsBefore;
        drawCalls += backend.geometryCallCount() - callsBefore;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["texture switches/frame"] = static_cast<double>(drawCalls) / frames;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["hidden quads/frame"] =
        static_cast<double>(backend.hiddenQuadCount() - hiddenBefore) / frames;
    state.counters["world quads"] = load.riding().Service<engine::RenderService>().lastWorldDraws().size();
}

void RenderThroughSoftwareOpenGl(benchmark::State& state, const bench::RunLength& length) {
    OffscreenWindow offscreen;
    std::string error = SDL_GetError();
    std::unique_ptr<engine::SdlRenderBackend> backend;
    if (offscreen.window) {
        backend = engine::SdlRenderBackend::CreateForWindow(*offscreen.window, frameSize, false, error);
    }
    if (!backend) {
        state.SkipWithError(("no offscreen OpenGL window: " + error).c_str());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(offscreen.window), &info);
    state.SetLabel(info.name);
    MeasureFrames(state, *backend, offscreen.window, length);
}

void RenderThroughSdlSoftware(benchmark::State& state, const bench::RunLength& length) {
    std::string error;
    std::unique_ptr<engine::SdlRenderBackend> backend =
        engine::SdlRenderBackend::CreateOffscreen(frameSize, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    MeasureFrames(state, *backend, nullptr, length);
}

void Register(const bench::RunLength& length) {
    const auto timed = [&length](benchmark::internal::Benchmark* benchmark) {
        benchmark->UseManualTime()->Iterations(length.frames)->Unit(benchmark::kMillisecond);
    };
    timed(benchmark::RegisterBenchmark(
        "RenderAtReferenceLoadSoftwareOpenGl",
        [length](benchmark::State& state) { RenderThroughSoftwareOpenGl(state, length); }));
    timed(benchmark::RegisterBenchmark("RenderAtReferenceLoadSdlSoftware", [length](benchmark::State& state) {
        RenderThroughSdlSoftware(state, length);
    }));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunLength::RunBenchmarks(argc, argv, {120, 30}, Register);
}
