#include "engine/app/GameLoop.h"

#include <SDL.h>
#include <fmt/format.h>

#include <filesystem>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/app/AppFocus.h"
#include "engine/app/Application.h"
#include "engine/app/FrameClock.h"
#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"

namespace engine {

namespace {

constexpr int fallbackFrameRate = 60;

float FrameSeconds() {
    return 1.0f / static_cast<float>(Application::targetFrameRate > 0 ? Application::targetFrameRate
                                                                      : fallbackFrameRate);
}

#ifndef __EMSCRIPTEN__
double SecondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
#endif

// Sleeps away what is left of the frame's share of a second at the target rate. The browser paces
// its frame loop itself.
void Pace([[maybe_unused]] Uint64 frameStart) {
#ifndef __EMSCRIPTEN__
    if (Application::targetFrameRate <= 0) {
        return;
    }
    const double left = 1.0 / Application::targetFrameRate - SecondsSince(frameStart);
    if (left > 0.0) {
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
#endif
}

bool AssetsLoad(Scene& scene, RenderBackend& backend) {
    const std::vector<std::string> errors = scene.Service<RenderService>().FindAssetErrors(backend);
    for (const std::string& error : errors) {
        Log::Error(error);
    }
    return errors.empty();
}

bool SaveScreenshot(RenderBackend& backend, const std::string& path) {
    std::string error;
    if (!backend.SavePng(path, error)) {
        Log::Error(error);
        return false;
    }
    Log::Info("Saved screenshot " + path);
    return true;
}

bool SavesFrame(const AppOptions& options, int frameNumber) {
    return options.screenshotEvery > 0 && frameNumber % options.screenshotEvery == 0;
}

std::string FramePath(const AppOptions& options, int frameNumber) {
    return (std::filesystem::path(options.screenshotFolder) / fmt::format("frame-{:06}.png", frameNumber))
        .string();
}

bool MakeFrameFolder(const AppOptions& options) {
    if (options.screenshotEvery <= 0) {
        return true;
    }
    std::error_code failure;
    std::filesystem::create_directories(options.screenshotFolder, failure);
    if (failure) {
        Log::Error(fmt::format("Cannot make the folder {} for the frames ({})", options.screenshotFolder,
                               failure.message()));
        return false;
    }
    return true;
}

// One pass of the loop at a time, so the browser can call it from its own frame loop.
class LoopPass {
public:
    LoopPass(Platform& platform, const AppOptions& options, const std::function<void(float)>& frame,
             const std::function<Scene&()>& currentScene)
        : platform(platform),
          options(options),
          frame(frame),
          currentScene(currentScene),
          clock(SDL_GetPerformanceFrequency()) {}

    enum class Outcome { goOn, finished, failed };

    Outcome Run() {
        if (Application::IsQuitRequested() || BoundReached()) {
            return Outcome::finished;
        }
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        platform.PumpEvents();
        // Out of sight no frame runs and nothing is drawn, and the time away is no frame's length.
        if (AppFocus::IsOutOfSight()) {
            WaitOutOfSight();
            clock.Restart();
            return Outcome::goOn;
        }
        if (Application::IsQuitRequested()) {
            return Outcome::finished;
        }
        const float seconds =
            platform.headless() ? FrameSeconds() : clock.NextFrame(frameStart, FrameSeconds());
        Input::BeginFrame();
        frame(seconds);
        Scene& scene = currentScene();
        if (&scene != checkedScene) {
            if (!AssetsLoad(scene, platform.backend())) {
                return Outcome::failed;
            }
            checkedScene = &scene;
        }
        // Offscreen frames are seen only when saved, so only those are drawn: the strip's, and the
        // last one (in Finish).
        const bool savesFrame = SavesFrame(options, framesRun + 1);
        if (!platform.headless() || savesFrame) {
            scene.Service<RenderService>().Render(platform.backend());
            platform.backend().Present();
        }
        if (savesFrame && !SaveScreenshot(platform.backend(), FramePath(options, framesRun + 1))) {
            return Outcome::failed;
        }
        ++framesRun;
        secondsRun += seconds;
        if (!platform.headless()) {
            Pace(frameStart);
        }
        return Outcome::goOn;
    }

    // The exit code once the loop has ended; saves the last frame to --screenshot.
    int Finish(Outcome outcome) {
        if (outcome == Outcome::failed) {
            return 1;
        }
        if (options.screenshotPath.empty()) {
            return 0;
        }
        if (framesRun == 0) {
            Log::Error("No frame was drawn to save as " + options.screenshotPath);
            return 1;
        }
        if (platform.headless()) {
            currentScene().Service<RenderService>().Render(platform.backend());
            platform.backend().Present();
        }
        return SaveScreenshot(platform.backend(), options.screenshotPath) ? 0 : 1;
    }

private:
    bool BoundReached() const {
        return (options.frames > 0 && framesRun >= options.frames) ||
               (options.seconds > 0.0f && secondsRun >= options.seconds);
    }

    // The desktop sleeps on the event queue; the browser stops calling while its tab is hidden and
    // must get its thread back at once.
    void WaitOutOfSight() {
#ifndef __EMSCRIPTEN__
        platform.WaitWhileOutOfSight();
#endif
    }

    Platform& platform;
    const AppOptions& options;
    const std::function<void(float)> frame;
    const std::function<Scene&()> currentScene;
    const Scene* checkedScene = nullptr;
    int framesRun = 0;
    double secondsRun = 0.0;
    FrameClock clock;
};

}  // namespace

#ifdef __EMSCRIPTEN__
// The browser calls a pass at each of its frames. main returns into the browser at once and every
// object the game made stays alive, so the loop state outlives this call; when the game ends the
// runtime exits with the game's code.
int RunGameLoop(Platform& platform, const AppOptions& options, const std::function<void(float)>& frame,
                const std::function<Scene&()>& currentScene) {
    if (!MakeFrameFolder(options)) {
        return 1;
    }
    static LoopPass* pass = new LoopPass(platform, options, frame, currentScene);
    emscripten_set_main_loop(
        [] {
            const LoopPass::Outcome outcome = pass->Run();
            if (outcome != LoopPass::Outcome::goOn) {
                emscripten_cancel_main_loop();
                emscripten_force_exit(pass->Finish(outcome));
            }
        },
        0, true);
    return 0;
}
#else
int RunGameLoop(Platform& platform, const AppOptions& options, const std::function<void(float)>& frame,
                const std::function<Scene&()>& currentScene) {
    if (!MakeFrameFolder(options)) {
        return 1;
    }
    LoopPass pass(platform, options, frame, currentScene);
    LoopPass::Outcome outcome = LoopPass::Outcome::goOn;
    while (outcome == LoopPass::Outcome::goOn) {
        outcome = pass.Run();
    }
    return pass.Finish(outcome);
}
#endif

}  // namespace engine
