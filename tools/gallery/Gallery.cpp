// The game's screenshot gallery, drawn by the game itself: a session bot plays from the main menu
// through a run and back to the ranking, headless at fixed 1/60 s frames with a fixed seed, and at
// chosen moments the frame is drawn offscreen, halved and saved as PNG: the menu, the upgrade offer,
// play by day, play at night with the headlight, the game-over panel, the rewarded ad, the
// ranking, and the player's own verified run watched from it. Prints one line per picture.
#include <fmt/format.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "engine/app/AppOptions.h"
#include "engine/app/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ambience/DayCircle.h"
#include "game/data/GameAssets.h"
#include "game/enemies/SpawnEnemy.h"
#include "game/interface/InterfaceManager.h"
#include "game/leaderboard/MenuRanking.h"
#include "game/menu/CanvasMenuManager.h"
#include "game/pools/PoolingObjects.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplayWatch.h"
#include "game/replay/ReplayWatcher.h"
#include "game/run/GameManager.h"
#include "game/savedata/SaveDataString.h"
#include "services/leaderboard/ScriptedLeaderboardClient.h"

namespace {

constexpr int second = 60;
// The player's name on the menu and the ranking, twelve characters as the game makes them.
constexpr const char* userName = "JokoNgebut88";
// Longest wait for any one moment: a bot's run lasts minutes of game time.
constexpr int patience = 30 * GameProcess::framesPerMinute;

struct Moment {
    const char* file;
    // When the moment has come, checked after each frame.
    std::function<bool()> arrived;
    // Frames to let pass once it has, so that openings and fades have settled.
    int settleFrames;
};

bool IsShown(const engine::SceneObject* object) {
    return object && !object->IsDestroyed() && object->activeInHierarchy();
}

bool MenuStarted() {
    const CanvasMenuManager* menu = CanvasMenuManager::Ins();
    return menu && !menu->textUserId->text.empty() && IsShown(menu->layerCanvas.front());
}

// The game runs with no panel open: no countdown, offer or game over in front of the road.
bool InPlay() {
    const InterfaceManager* ui = InterfaceManager::Ins();
    const GameManager* game = GameManager::Ins();
    return ui && game && !game->isGameOver && engine::Time::timeScale == 1.0f && !IsShown(ui->panelMain) &&
           !IsShown(ui->panelWaveLevel);
}

int EnemiesOnTheRoad() {
    const GameManager* game = GameManager::Ins();
    if (!game || !game->spawnEnemy) {
        return 0;
    }
    int count = 0;
    for (const PoolingObjects* pool : game->spawnEnemy->poolingObjectsList) {
        for (const auto& copy : pool->listObjectToPool) {
            const engine::SceneObject* enemy = copy.Get();
            if (IsShown(enemy) && enemy->transform().position().y < 16.0f) {
                ++count;
            }
        }
    }
    return count;
}

// Night has fallen and its light has finished fading in.
bool NightSettled() {
    const GameManager* game = GameManager::Ins();
    const DayCircle* cycle = game ? game->scene().FindObjectOfType<DayCircle>() : nullptr;
    return cycle && cycle->isNight && cycle->fadeElapsed >= cycle->fadeLength;
}

// The ranking is open: TONTON on the player's own verified row, once; then the run plays under its
// REPLAY label, a few seconds into the road.
bool WatchingThePlayersRun(bool& watchAsked) {
    if (ReplayWatch::IsWatching()) {
        const engine::SceneObject* overlay =
            engine::SceneManager::GetActiveScene().Find(ReplayWatcher::overlayName);
        return IsShown(overlay) && InPlay() && engine::Time::timeSinceLevelLoad > 8.0f &&
               EnemiesOnTheRoad() >= 2;
    }
    const CanvasMenuManager* menu = CanvasMenuManager::Ins();
    if (watchAsked || !menu || !IsShown(menu->panelRanking)) {
        return false;
    }
    for (const engine::SceneObject* row : menu->UserRankParent) {
        const engine::SceneObject* watch = row->FindChild(CanvasMenuManager::rowWatchButton);
        if (IsShown(watch) && row->GetChild(0).GetComponent<engine::Text>()->text.ends_with(userName)) {
            for (const auto& click : watch->GetComponent<engine::Button>()->onClick) {
                click();
            }
            watchAsked = true;
        }
    }
    return false;
}

std::vector<Moment> Moments(GameProcess& game) {
    return {
        {"menu.png", [] { return MenuStarted(); }, second / 2},
        {"upgrade-offer.png",
         [] {
             const InterfaceManager* ui = InterfaceManager::Ins();
             return ui && IsShown(ui->panelUpgradeFirst);
         },
         0},
        {"play-day.png",
         [] { return InPlay() && engine::Time::timeSinceLevelLoad > 12.0f && EnemiesOnTheRoad() >= 3; }, 0},
        {"play-night.png", [] { return InPlay() && NightSettled() && EnemiesOnTheRoad() >= 3; }, 0},
        {"game-over.png",
         [&game] {
             const InterfaceManager* ui = InterfaceManager::Ins();
             return ui && IsShown(ui->textMoneyGameOver ? &ui->textMoneyGameOver->gameObject() : nullptr) &&
                    !game.ads().IsShowingFullScreenAd();
         },
         second / 2},
        {"rewarded-ad.png", [&game] { return game.ads().IsShowingFullScreenAd(); }, 3 * second},
        {"ranking.png",
         [] {
             const CanvasMenuManager* menu = CanvasMenuManager::Ins();
             return menu && IsShown(menu->panelRanking);
         },
         second / 2},
        {"watching.png", [watchAsked = false]() mutable { return WatchingThePlayersRun(watchAsked); }, 0},
    };
}

// The frame halved by averaging each 2 x 2 block, without alpha.
std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& rgba, int width, int height) {
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    std::vector<std::uint8_t> rgb(static_cast<size_t>(halfWidth) * halfHeight * 3);
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        sum += rgba[(static_cast<size_t>(2 * y + dy) * width + 2 * x + dx) * 4 + channel];
                    }
                }
                rgb[(static_cast<size_t>(y) * halfWidth + x) * 3 + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return rgb;
}

bool Save(engine::RenderBackend& backend, engine::Scene& scene, const std::filesystem::path& path) {
    scene.Service<engine::RenderService>().Render(backend);
    std::vector<std::uint8_t> rgba;
    std::string error;
    if (!backend.ReadPixels(rgba, error)) {
        std::fprintf(stderr, "Cannot read the frame for %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    backend.Present();
    const engine::PixelSize size = backend.OutputSize();
    const std::vector<std::uint8_t> rgb = Halved(rgba, size.width, size.height);
    if (stbi_write_png(path.c_str(), size.width / 2, size.height / 2, 3, rgb.data(), size.width / 2 * 3) ==
        0) {
        std::fprintf(stderr, "Cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Some players published their runs with their scores, so their rows show as verified and can be
// watched; the board stands for a service that admitted those replays.
void FillTheBoard(services::leaderboard::ScriptedLeaderboardClient& board) {
    const struct {
        const char* name;
        int score;
        bool verified;
    } players[] = {{"RinaNgebut", 880000, true}, {"BayuKencang", 152500, false}, {"CitraMotor", 41200, true},
                   {"DewiSantai", 9800, false},  {"EkoOjek", 2300, false},       {"FajarPelan", 450, false}};
    for (const auto& player : players) {
        board.AddEntry(
            MenuRanking::publicLeaderboardKey, player.name, player.score,
            player.verified ? ReplayCodec::Encode(Replay{}) : services::leaderboard::ReplayBytes{});
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = "docs/gallery";
    std::uint64_t seed = 7;
    CLI::App commandLine{"Saves the game's screenshot gallery, drawn by the game as a bot plays it."};
    commandLine.add_option("--out", out, "Folder for the pictures (the last one given)")
        ->capture_default_str()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    commandLine.add_option("--seed", seed, "Random seed of the session")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    std::filesystem::create_directories(out);
    // No display and no sound card: the frames are drawn offscreen, as the game's own headless runs.
    engine::AppOptions options;
    options.headless = true;
    options.assetsDir = GameAssets::Root().string();
    std::string error;
    std::unique_ptr<engine::Platform> platform = engine::Platform::Open(options, error);
    if (!platform) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    stbi_write_png_compression_level = 9;

    const auto dataFolder =
        std::filesystem::temp_directory_path() / ("jalanan-gallery-" + std::to_string(::getpid()));
    int failures = 0;
    {
        services::leaderboard::ScriptedLeaderboardClient board;
        FillTheBoard(board);
        SessionBot::Habits habits;
        // A leisurely player, so that every screen stays up a while before the bot taps on.
        habits.lookSeconds = 2.0f;
        GameProcess game(seed, habits, board, dataFolder);
        // A player who has played before: the generated name would otherwise change with the clock.
        engine::PlayerPrefs::SetString(SaveDataString::saveUserId, userName);
        for (const Moment& moment : Moments(game)) {
            const bool arrived = game.FramesUntil(moment.arrived, patience);
            for (int frame = 0; frame < moment.settleFrames; ++frame) {
                game.Frame();
            }
            const std::filesystem::path path = out / moment.file;
            if (!arrived || !Save(platform->backend(), game.scene(), path)) {
                std::fprintf(stderr, "%s: %s\n", moment.file,
                             arrived ? "not saved" : "the moment never came");
                ++failures;
                continue;
            }
            std::printf("%s frame=%d size=%ju\n", path.c_str(), game.framesRun(),
                        static_cast<std::uintmax_t>(std::filesystem::file_size(path)));
        }
    }
    platform.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
    return failures == 0 ? 0 : 1;
}
