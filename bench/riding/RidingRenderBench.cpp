// Drawing one frame of the real riding scene at the reference load (wave 10, 1000 live bullets, 50
// enemies, 20 pickups, 500 particles) offscreen at 1080 x 1920, against the 16.7 ms frame budget:
// through the software OpenGL of the machine (SDL's offscreen video driver and its OpenGL renderer,
// waiting for the frame to be finished), and through SDL's software renderer into memory, as
// headless screenshots are drawn. Each frame's draw calls are counted: a call is made at every change
// of texture or blend mode, so the count is the frame's texture switches. The quads drawn, the
// pixels they paint (the fill, in screens of the frame's size) and the quads the backend left out
// because opaque ones drawn later hid them are counted too. The simulation between the frames is
// not timed.
//
// The same frames are drawn with whole quads too, as before quads were cut down to the visible part
// of their pictures, to compare in one run.
//
// The real game's 540 x 960 window is drawn both ways it has been drawn: straight into the window at
// its own resolution, and as the game used to, into a 1080 x 1920 texture that is then copied scaled
// into the window (the copy is made here, with the same SDL calls the backend used to make) with
// whole quads.
// --frames=N and --warm-up=N set the run's length (120 timed frames after 30).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/riding/RidingLoad.h"
#include "bench/riding/WaitForTheFrame.h"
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

constexpr engine::PixelSize gameWindowSize{540, 960};

// A hidden window of SDL's offscreen video driver, whose renderer is the machine's OpenGL.
class OffscreenWindow {
public:
    explicit OffscreenWindow(engine::PixelSize size) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window = SDL_CreateWindow("Jalanan bench", 0, 0, size.width, size.height,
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

// How a frame reaches the window: drawn straight into it, or through a texture of a fixed size.
class FramePath {
public:
    FramePath(engine::SdlRenderBackend& backend, SDL_Window* window, engine::PixelSize textureSize)
        : backend(backend), window(window) {
        SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
        if (renderer && textureSize.width > 0) {
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        textureSize.width, textureSize.height);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
    }
    ~FramePath() {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
    }
    FramePath(const FramePath&) = delete;
    FramePath& operator=(const FramePath&) = delete;

    bool throughTexture() const { return texture != nullptr; }

    void Draw(RidingLoad& load) {
        if (!texture) {
            DrawFrame(load, backend);
            return;
        }
        DrawFrameIntoTexture(load, backend, SDL_GetRenderer(window), texture);
    }

private:
    [[gnu::noinline]] static void DrawFrameIntoTexture(RidingLoad& load, engine::SdlRenderBackend& backend,
                                                       SDL_Renderer* renderer, SDL_Texture* texture) {
        SDL_SetRenderTarget(renderer, texture);
        load.riding().Service<engine::RenderService>().Render(backend);
        backend.Flush();
        int width = 0;
        int height = 0;
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_GetRendererOutputSize(renderer, &width, &height);
        int textureWidth = 0;
        int textureHeight = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
        const engine::PixelRect box =
            engine::SdlRenderBackend::Letterbox({textureWidth, textureHeight}, {width, height});
        const SDL_Rect destination{box.x, box.y, box.width, box.height};
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, &destination);
        backend.Present();
        benchmark::ClobberMemory();
    }

    engine::SdlRenderBackend& backend;
    SDL_Window* window;
    SDL_Texture* texture = nullptr;
};

void MeasureFrames(benchmark::State& state, engine::SdlRenderBackend& backend, SDL_Window* window,
                   const bench::RunLength& length, engine::PixelSize textureSize = {}) {
    backend.textures().SetAssetRoot(GameAssets::Root().string());
    RidingLoad load(RidingLoad::Marks{});
    FramePath path(backend, window, textureSize);
    if (textureSize.width > 0 && !path.throughTexture()) {
        state.SkipWithError(("no frame texture: " + std::string(SDL_GetError())).c_str());
        return;
    }
    for (int frame = 0; frame < length.warmUpFrames; ++frame) {
        load.TopUp();
        load.RunFrame();
        path.Draw(load);
        WaitForTheFrame(window);
    }
    long long drawCalls = 0;
    const long long hiddenBefore = backend.hiddenQuadCount();
    const long long drawnBefore = backend.drawnQuadCount();
    const long long paintedBefore = backend.paintedPixelCount();
    long allocations = 0;
    for (auto _ : state) {
        load.TopUp();
        load.RunFrame();
        const long long callsBefore = backend.geometryCallCount();
        const long allocationsBefore = bench::AllocationCounter::Count();
        const auto start = std::chrono::steady_clock::now();
        path.Draw(load);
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
    state.counters["quads drawn/frame"] =
        static_cast<double>(backend.drawnQuadCount() - drawnBefore) / frames;
    const engine::PixelSize view = backend.OutputSize();
    state.counters["fill screens/frame"] = static_cast<double>(backend.paintedPixelCount() - paintedBefore) /
                                           frames / (static_cast<double>(view.width) * view.height);
}

void RenderThroughSoftwareOpenGl(benchmark::State& state, const bench::RunLength& length,
                                 engine::PixelSize windowSize, engine::PixelSize textureSize = {},
                                 bool trimming = true) {
    OffscreenWindow offscreen(windowSize);
    std::string error = SDL_GetError();
    std::unique_ptr<engine::SdlRenderBackend> backend;
    if (offscreen.window) {
        backend = engine::SdlRenderBackend::CreateForWindow(*offscreen.window, frameSize, false, error);
    }
    if (!backend) {
        state.SkipWithError(("no offscreen OpenGL window: " + error).c_str());
        return;
    }
    backend->SetTrimming(trimming);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(offscreen.window), &info);
    state.SetLabel(info.name);
    MeasureFrames(state, *backend, offscreen.window, length, textureSize);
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
        [length](benchmark::State& state) { RenderThroughSoftwareOpenGl(state, length, frameSize); }));
    timed(benchmark::RegisterBenchmark("RenderAtReferenceLoadWholeQuads", [length](benchmark::State& state) {
        RenderThroughSoftwareOpenGl(state, length, frameSize, {}, false);
    }));
    timed(benchmark::RegisterBenchmark("GameWindowStraight", [length](benchmark::State& state) {
        RenderThroughSoftwareOpenGl(state, length, gameWindowSize);
    }));
    timed(benchmark::RegisterBenchmark("GameWindowThroughFrameTexture", [length](benchmark::State& state) {
        RenderThroughSoftwareOpenGl(state, length, gameWindowSize, frameSize, false);
    }));
    timed(benchmark::RegisterBenchmark("RenderAtReferenceLoadSdlSoftware", [length](benchmark::State& state) {
        RenderThroughSdlSoftware(state, length);
    }));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunLength::RunBenchmarks(argc, argv, {120, 30}, Register);
}
