// Resident memory during a long bot run of the real riding scene from wave 10: the autoplay bot plays
// through the touch stick with fixed 1/60 s frames, and once a second of game time a frame is drawn
// offscreen with SDL's software renderer, so the art is loaded as in play. The player cannot die, so
// the whole run stays in play. Prints one line:
//   memory peak_rss_mb=... rss_after_first_minute_mb=... growth_after_first_minute_mb=... minutes=...
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/bot/AutoplayBot.h"
#include "game/data/GameAssets.h"
#include "game/run/GameManager.h"
#include "game/scenes/RidingScene.h"

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr int framesPerSecond = 60;
constexpr uint64_t seed = 10;
constexpr int waveLevel = 10;
constexpr int undyingHealth = 1000000;
// The 3-2-1 countdown runs in real time before play starts.
constexpr int countdownFrames = 270;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    int minutes = 10;
    CLI::App commandLine{"Resident memory of a long bot run of the riding scene from wave 10."};
    commandLine.add_option("--minutes", minutes, "Minutes of game time to play")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    const auto dataFolder =
        std::filesystem::temp_directory_path() / ("jalanan-memory-probe-" + std::to_string(::getpid()));
    engine::Time::Reset();
    engine::Random::InitState(seed);
    engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
    engine::Audio::UseNullBackend();
    engine::PlayerPrefs::Open(dataFolder);
    std::string error;
    auto backend = engine::SdlRenderBackend::CreateOffscreen(
        {engine::Screen::defaultWidth, engine::Screen::defaultHeight}, error);
    if (!backend) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    backend->textures().SetAssetRoot(GameAssets::Root().string());
    AutoplayBot bot(seed);
    engine::Input::SetSource(&bot);
    double peak = 0.0;
    double afterFirstMinute = 0.0;
    double highestAfterFirstMinute = 0.0;
    {
        engine::Scene scene("Riding", 1);
        BuildRidingScene(scene);
        GameManager::Ins()->waveLevel = waveLevel;
        engine::FrameLoop loop;
        auto frame = [&] {
            engine::Input::BeginFrame();
            loop.Step(scene, frameSeconds);
        };
        for (int i = 0; i < countdownFrames; ++i) {
            frame();
        }
        GameManager::Ins()->SetVAluePlayerMaxHP(undyingHealth);
        for (int second = 1; second <= minutes * 60; ++second) {
            for (int i = 0; i < framesPerSecond; ++i) {
                frame();
            }
            scene.Service<engine::RenderService>().Render(*backend);
            backend->Present();
            const double resident = ResidentMegabytes();
            peak = std::max(peak, resident);
            if (second == 60) {
                afterFirstMinute = resident;
            }
            if (second >= 60) {
                highestAfterFirstMinute = std::max(highestAfterFirstMinute, resident);
            }
        }
    }
    std::printf(
        "memory peak_rss_mb=%.1f rss_after_first_minute_mb=%.1f growth_after_first_minute_mb=%.1f "
        "minutes=%d %s\n",
        peak, afterFirstMinute, highestAfterFirstMinute - afterFirstMinute, minutes, bot.Summary().c_str());
    engine::Input::Reset();
    backend.reset();
    engine::PlayerPrefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
    return 0;
}
