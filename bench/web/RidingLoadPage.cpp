// The riding scene held at the reference load (wave 10, 1000 live bullets, 50 enemies, 20 pickups,
// 500 particles) and drawn in the browser's canvas, one frame at each of the browser's frames, to time
// what the game costs there; each frame's drawing is timed until it is done (WaitForTheFrame). After
// the warm-up it logs one line with the medians and 95th percentiles of the frame interval, the
// simulation and the drawing (web/measure.mjs reads it), then stops. Events are not pumped, as in the
// desktop benchmark: the page's focus changes would open the pause panel and stop the ride.
#include <SDL.h>
#include <emscripten.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/riding/RidingLoad.h"
#include "bench/riding/WaitForTheFrame.h"
#include "engine/app/AppOptions.h"
#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"
#include "game/data/GameAssets.h"

namespace {

constexpr int warmUpFrames = 120;
constexpr int timedFrames = 600;

struct Timings {
    std::vector<double> intervals;
    std::vector<double> simulation;
    std::vector<double> drawing;
};

struct Page {
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<RidingLoad> load;
    Timings timings;
    int framesRun = 0;
    double lastFrameStart = 0.0;
};

// main returns into the browser at once, so the page's state lives for the whole run.
Page* page = nullptr;

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

std::string Describe(const char* what, const std::vector<double>& values) {
    return fmt::format("{} median {:.2f} ms, 95th percentile {:.2f} ms", what, Percentile(values, 0.5),
                       Percentile(values, 0.95));
}

void Report(const Page& state) {
    const double interval = Percentile(state.timings.intervals, 0.5);
    std::string line = "Frame at the reference load: " + std::to_string(timedFrames) + " frames; ";
    line += Describe("interval", state.timings.intervals);
    line += fmt::format(" ({:.0f} fps); ", 1000.0 / interval);
    line += Describe("simulation", state.timings.simulation) + "; ";
    line += Describe("drawing", state.timings.drawing) + "; ";
    line += fmt::format("after the last frame: bullets {}, enemies {}, pickups {}, particles {}",
                        state.load->liveBullets(), state.load->liveEnemies(), state.load->livePickUps(),
                        state.load->liveParticles());
    engine::Log::Info(line);
}

void RunFrame() {
    Page& state = *page;
    const double frameStart = emscripten_get_now();
    state.load->TopUp();
    const double simulationStart = emscripten_get_now();
    state.load->RunFrame();
    const double drawingStart = emscripten_get_now();
    engine::RenderBackend& backend = state.platform->backend();
    state.load->riding().Service<engine::RenderService>().Render(backend);
    backend.Present();
    WaitForTheFrame(SDL_GL_GetCurrentWindow());
    const double drawingEnd = emscripten_get_now();
    if (state.framesRun++ >= warmUpFrames) {
        state.timings.intervals.push_back(frameStart - state.lastFrameStart);
        state.timings.simulation.push_back(drawingStart - simulationStart);
        state.timings.drawing.push_back(drawingEnd - drawingStart);
    }
    state.lastFrameStart = frameStart;
    if (state.framesRun == warmUpFrames + timedFrames) {
        Report(state);
        emscripten_cancel_main_loop();
    }
}

}  // namespace

int main() {
    engine::AppOptions options;
    options.assetsDir = GameAssets::Root().string();
    std::string error;
    page = new Page;
    page->platform = engine::Platform::Open(options, error);
    if (!page->platform) {
        engine::Log::Error(error);
        return 1;
    }
    page->load = std::make_unique<RidingLoad>(RidingLoad::Marks{});
    page->timings.intervals.reserve(timedFrames);
    page->timings.simulation.reserve(timedFrames);
    page->timings.drawing.reserve(timedFrames);
    emscripten_set_main_loop(RunFrame, 0, true);
    return 0;
}
