#include "engine/app/GameLoop.h"

#include <SDL.h>
#include <fmt/format.h>

#include <filesystem>
#include <system_error>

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

double SecondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sleeps away what is left of the frame's share of a second at the target rate.
void Pace(Uint64 frameStart) {
    if (Application::targetFrameRate <= 0) {
        return;
    }
    const double left = 1.0 / Application::targetFrameRate - SecondsSince(frameStart);
    if (left > 0.0) {
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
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

}  // namespace

int RunGameLoop(Platform& platform, const AppOptions& options, const std::function<void(float)>& frame,
                const std::function<Scene&()>& currentScene) {
    RenderBackend& backend = platform.backend();
    if (!MakeFrameFolder(options)) {
        return 1;
    }
    const Scene* checkedScene = nullptr;
    int framesRun = 0;
    double secondsRun = 0.0;
    FrameClock clock(SDL_GetPerformanceFrequency());
    while (!Application::IsQuitRequested()) {
        if ((options.frames > 0 && framesRun >= options.frames) ||
            (options.seconds > 0.0f && secondsRun >= options.seconds)) {
            break;
        }
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        platform.PumpEvents();
        // Out of sight the loop sleeps on the event queue: no frame runs, nothing is drawn, and the
        // time away is no frame's length.
        if (AppFocus::IsOutOfSight()) {
            platform.WaitWhileOutOfSight();
            clock.Restart();
            continue;
        }
        if (Application::IsQuitRequested()) {
            break;
        }
        const float seconds =
            platform.headless() ? FrameSeconds() : clock.NextFrame(frameStart, FrameSeconds());
        Input::BeginFrame();
        frame(seconds);
        Scene& scene = currentScene();
        if (&scene != checkedScene) {
            if (!AssetsLoad(scene, backend)) {
                return 1;
            }
            checkedScene = &scene;
        }
        // Offscreen frames are seen only when saved, so only those are drawn: the strip's, and the
        // last one (below).
        const bool savesFrame = SavesFrame(options, framesRun + 1);
        if (!platform.headless() || savesFrame) {
            scene.Service<RenderService>().Render(backend);
            backend.Present();
        }
        if (savesFrame && !SaveScreenshot(backend, FramePath(options, framesRun + 1))) {
            return 1;
        }
        ++framesRun;
        secondsRun += seconds;
        if (!platform.headless()) {
            Pace(frameStart);
        }
    }
    if (options.screenshotPath.empty()) {
        return 0;
    }
    if (framesRun == 0) {
        Log::Error("No frame was drawn to save as " + options.screenshotPath);
        return 1;
    }
    if (platform.headless()) {
        currentScene().Service<RenderService>().Render(backend);
        backend.Present();
    }
    return SaveScreenshot(backend, options.screenshotPath) ? 0 : 1;
}

}  // namespace engine
