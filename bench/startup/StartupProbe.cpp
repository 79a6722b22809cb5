// The game's start-up and its first scene switch, as one process: opens the platform the way the
// game does on a desktop (SDL's offscreen video driver stands in for the display, so the renderer is
// the machine's software OpenGL), builds the main menu, runs and presents its first frame, then
// switches to the riding scene and presents that scene's first frame. Prints two lines:
//   startup first_menu_frame_ms=... (since launch with --launched-at, else since main) and its parts
//   switch menu_to_riding_ms=... (the loading part: building, first frame with the pools' filling,
//   first drawing with its texture loads) and its parts
// Each presented frame is waited for, so the times include the drawing itself.
#include <SDL.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/Platform.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/GameAssets.h"
#include "game/sceneflow/GameScenes.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr int menuFrames = 30;
constexpr uint64_t seed = 7;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Reading one pixel back waits until the renderer has drawn everything asked of it.
void WaitForTheFrame() {
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
        if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
            const SDL_Rect corner{0, 0, 1, 1};
            Uint32 pixel = 0;
            SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        }
    }
}

void DrawAndPresent(engine::RenderBackend& backend) {
    engine::SceneManager::GetActiveScene().Service<engine::RenderService>().Render(backend);
    backend.Present();
    WaitForTheFrame();
}

// Milliseconds from the launch time given in nanoseconds of the wall clock, or -1 without one.
double MillisecondsSinceLaunch(int64_t launchedAtNanoseconds) {
    if (launchedAtNanoseconds <= 0) {
        return -1.0;
    }
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return static_cast<double>(now - launchedAtNanoseconds) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point mainStart = Clock::now();
    int64_t launchedAt = 0;
    CLI::App commandLine{
        "Times the game's start-up to its first menu frame and the switch to the riding scene."};
    commandLine.add_option("--launched-at", launchedAt, "Wall-clock nanoseconds at the process's launch");
    CLI11_PARSE(commandLine, argc, argv);

    const auto dataFolder =
        std::filesystem::temp_directory_path() / ("jalanan-startup-probe-" + std::to_string(::getpid()));
    engine::PlayerPrefs::SetDataDirectory(dataFolder);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    engine::AppOptions options;
    options.assetsDir = GameAssets::Root().string();
    std::string error;
    std::unique_ptr<engine::Platform> platform = engine::Platform::Open(options, error);
    if (!platform) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    engine::Audio::OpenDevice();
    const double platformMs = MillisecondsSince(mainStart);

    engine::Random::InitState(seed);
    engine::SceneManager::SetBuildList(GameScenes());
    const Clock::time_point menuStart = Clock::now();
    engine::SceneManager::LoadScene("MainMenu");
    engine::SceneManager::Frame(0.0f);
    const double menuBuildMs = MillisecondsSince(menuStart);
    engine::SceneManager::Frame(frameSeconds);
    DrawAndPresent(platform->backend());
    const double firstMenuFrameMs = MillisecondsSince(mainStart);
    const double sinceLaunchMs = MillisecondsSinceLaunch(launchedAt);
    std::printf(
        "startup first_menu_frame_ms=%.1f since_main_ms=%.1f platform_ms=%.1f menu_build_ms=%.1f "
        "first_frame_and_draw_ms=%.1f\n",
        sinceLaunchMs >= 0.0 ? sinceLaunchMs : firstMenuFrameMs, firstMenuFrameMs, platformMs, menuBuildMs,
        firstMenuFrameMs - platformMs - menuBuildMs);

    for (int frame = 0; frame < menuFrames; ++frame) {
        engine::SceneManager::Frame(frameSeconds);
        DrawAndPresent(platform->backend());
    }
    const Clock::time_point switchStart = Clock::now();
    engine::SceneManager::LoadScene("Riding");
    engine::SceneManager::Frame(frameSeconds);
    const double buildMs = MillisecondsSince(switchStart);
    const Clock::time_point firstFrameStart = Clock::now();
    engine::SceneManager::Frame(frameSeconds);
    const double firstFrameMs = MillisecondsSince(firstFrameStart);
    const Clock::time_point firstDrawStart = Clock::now();
    DrawAndPresent(platform->backend());
    const double firstDrawMs = MillisecondsSince(firstDrawStart);
    const bool switched = engine::SceneManager::GetActiveScene().name() == "Riding";
    std::printf("switch menu_to_riding_ms=%.1f build_ms=%.1f first_frame_ms=%.1f first_draw_ms=%.1f%s\n",
                MillisecondsSince(switchStart), buildMs, firstFrameMs, firstDrawMs,
                switched ? "" : " (the riding scene did not become active)");

    engine::SceneManager::Reset();
    engine::Audio::SetBackend(nullptr);
    platform.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
    return switched ? 0 : 1;
}
