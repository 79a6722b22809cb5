// The game's program: reads the command line, opens the window (or the offscreen frame), loads the
// first scene and runs the loop until the player quits or a headless bound is reached. Every ride is
// recorded as a replay, and the ranking's runs can be watched; --replay plays one back instead.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>

#include "ReplayPlayer.h"
#include "engine/app/AppOptions.h"
#include "engine/app/GameLoop.h"
#include "engine/app/Platform.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/bot/AutoplayBot.h"
#include "game/data/GameAssets.h"
#include "game/leaderboard/LeaderboardConnection.h"
#include "game/replay/GameRuns.h"
#include "game/replay/PrivateFolder.h"
#include "game/replay/ReplayFile.h"
#include "game/sceneflow/GameScenes.h"
#include "game/scenes/SceneDataError.h"
#include "services/ads/HouseAds.h"
#include "services/leaderboard/HttpLeaderboardClient.h"

namespace {

struct GameOptions {
    engine::AppOptions app;
    std::string scene = "MainMenu";
    std::optional<uint64_t> seed;
    // The bot plays the riding scene through the touch stick instead of the player.
    bool autoplay = false;
    // The leaderboard service's address; empty keeps JALANAN_LEADERBOARD_URL or the local default.
    std::string leaderboardUrl;
    // A recorded run to play back instead of playing (starts in the riding scene).
    std::string replayPath;
    // After the replay, compare it with the recording and fail on any difference.
    bool verify = false;
};

uint64_t SeedFromClock() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::optional<Replay> LoadReplay(const GameOptions& options) {
    std::string error;
    std::optional<Replay> replay = ReplayFile::Load(options.replayPath, error);
    if (!replay) {
        engine::Log::Error(error);
    }
    return replay;
}

// A replay keeps the saved values it starts from apart from the player's, in a private folder (inside
// --data-dir when given) that goes when the program ends.
std::unique_ptr<PrivateFolder> ReplayDataFolder(const GameOptions& options, std::string& dataDir) {
    dataDir = options.app.dataDir;
    if (options.replayPath.empty()) {
        return nullptr;
    }
    dataDir.clear();
    std::string error;
    auto folder = std::make_unique<PrivateFolder>(options.app.dataDir, "replay-", error);
    if (folder->path().empty()) {
        engine::Log::Error(error);
        return nullptr;
    }
    dataDir = folder->path().string();
    return folder;
}

int RunGame(const GameOptions& options) {
    std::optional<Replay> replay;
    if (!options.replayPath.empty() && !(replay = LoadReplay(options))) {
        return 2;
    }
    std::string dataDir;
    const std::unique_ptr<PrivateFolder> replayData = ReplayDataFolder(options, dataDir);
    if (replay && dataDir.empty()) {
        return 1;
    }
    if (!dataDir.empty()) {
        engine::PlayerPrefs::SetDataDirectory(dataDir);
    }
    GameAssets::SetRoot(options.app.assetsDir);

    std::string error;
    std::unique_ptr<engine::Platform> platform = engine::Platform::Open(options.app, error);
    if (!platform) {
        engine::Log::Error(error);
        return 1;
    }
    // Offscreen runs keep the silent recorder, so no mixer thread runs in tests and on CI.
    if (!options.app.headless) {
        engine::Audio::OpenDevice();
    }
    const uint64_t seed = replay ? replay->seed : options.seed.value_or(SeedFromClock());
    std::optional<AutoplayBot> bot;
    if (options.autoplay) {
        bot.emplace(seed);
        engine::Input::SetSource(&*bot);
    }
    std::unique_ptr<RunDriver> runs;
    if (replay) {
        auto player = std::make_unique<ReplayPlayer>(std::move(*replay), options.verify);
        player->RestoreSavedValues();
        runs = std::move(player);
    } else {
        runs = std::make_unique<GameRuns>(seed);
    }
    services::ads::HouseAdsSettings adSettings;
    adSettings.seed = seed;
    services::ads::HouseAds houseAds(
        adSettings, []() -> engine::Scene& { return engine::SceneManager::GetActiveScene(); });
    services::ads::AdPlatform::SetCurrent(&houseAds);
    services::leaderboard::HttpLeaderboardSettings leaderboardSettings =
        services::leaderboard::HttpLeaderboardSettings::FromEnvironment();
    if (!options.leaderboardUrl.empty()) {
        leaderboardSettings.baseUrl = options.leaderboardUrl;
    }
    services::leaderboard::HttpLeaderboardClient leaderboard(leaderboardSettings);
    LeaderboardConnection::SetCurrent(&leaderboard);

    engine::Random::InitState(seed);
    engine::SceneManager::SetBuildList(GameScenes());
    engine::SceneManager::LoadScene(options.scene);
    if (engine::SceneManager::GetActiveScene().buildIndex() < 0) {
        engine::SceneManager::Frame(0.0f);
    }
    runs->EndFrame(engine::SceneManager::GetActiveScene());
    int exitCode = 1;
    if (engine::SceneManager::GetActiveScene().buildIndex() >= 0) {
        exitCode = engine::RunGameLoop(
            *platform, options.app,
            [&houseAds, &leaderboard, &runs](float measured) {
                const float length = runs->FrameLength(measured);
                runs->BeginFrame(length);
                engine::SceneManager::Frame(length);
                houseAds.Poll();
                leaderboard.Poll();
                runs->EndFrame(engine::SceneManager::GetActiveScene());
            },
            []() -> engine::Scene& { return engine::SceneManager::GetActiveScene(); });
    }
    const int runsExitCode = runs->Finish();
    runs.reset();
    engine::Input::SetSource(&platform->input());
    engine::SceneManager::Reset();
    LeaderboardConnection::SetCurrent(nullptr);
    services::ads::AdPlatform::SetCurrent(nullptr);
    engine::Audio::SetBackend(nullptr);
    return exitCode != 0 ? exitCode : runsExitCode;
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    options.app.assetsDir = JALANAN_ASSET_DIR;
    CLI::App commandLine{"Jalanan: ride up the endless road, shoot the traffic, chase the high score."};
    engine::AddAppOptions(commandLine, options.app);
    auto* sceneOption =
        commandLine.add_option("--scene", options.scene, "Scene to start in")->capture_default_str();
    commandLine.add_option("--seed", options.seed, "Random seed, for a repeatable run");
    auto* autoplayFlag =
        commandLine.add_flag("--autoplay", options.autoplay, "Let the bot ride (starts in the riding scene)");
    commandLine.add_option("--leaderboard-url", options.leaderboardUrl,
                           "Leaderboard service address, http://HOST:PORT "
                           "(default: $JALANAN_LEADERBOARD_URL, else http://127.0.0.1:8787)");
    auto* replayOption = commandLine
                             .add_option("--replay", options.replayPath,
                                         "Play back a recorded run (starts in the riding scene; "
                                         "its saved data goes to a folder of its own, inside --data-dir "
                                         "when given)")
                             ->excludes(sceneOption)
                             ->excludes(autoplayFlag);
    commandLine
        .add_flag("--verify", options.verify,
                  "With --replay: exit non-zero, naming each difference, unless the replay "
                  "reproduces the recorded run")
        ->needs(replayOption);
    CLI11_PARSE(commandLine, argc, argv);
    if ((options.autoplay || !options.replayPath.empty()) && commandLine.count("--scene") == 0) {
        options.scene = "Riding";
    }

    try {
        return RunGame(options);
    } catch (const SceneDataError&) {
        // A damaged data file: its line is in the log already.
        return 1;
    } catch (const std::exception& failure) {
        // Anything else that keeps a scene from being built stops the game with its reason.
        engine::Log::Error(failure.what());
        return 1;
    }
}
