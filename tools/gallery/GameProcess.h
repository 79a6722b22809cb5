#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "game/bot/SessionBot.h"
#include "game/replay/GameRuns.h"
#include "services/ads/HouseAds.h"

namespace engine {
class Scene;
}  // namespace engine

namespace services::leaderboard {
class LeaderboardClient;
}  // namespace services::leaderboard

// The game as its program runs it, without a window: both scenes on the build list, the game's own
// ads over the active scene, the given leaderboard client installed, fresh saved data in a folder of
// its own, every ride recorded and the ranking's runs watchable (GameRuns), and a session bot as the
// only input. Each frame reads the input, runs the active scene, then polls the ads and the client,
// at a fixed 1/60 s (a watched run at its recorded lengths). Starts on the main menu.
class GameProcess {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;
    static constexpr int framesPerMinute = 60 * 60;

    GameProcess(std::uint64_t seed, SessionBot::Habits habits,
                services::leaderboard::LeaderboardClient& leaderboard,
                const std::filesystem::path& dataFolder);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void Frame();
    // Frames until done() holds after one; false when it still does not after `limit` frames.
    bool FramesUntil(const std::function<bool()>& done, int limit);

    engine::Scene& scene() const;
    const SessionBot& bot() const { return player; }
    services::ads::HouseAds& ads() { return *houseAds; }
    const GameRuns& runs() const { return *rides; }
    int framesRun() const { return frames; }

private:
    SessionBot player;
    services::leaderboard::LeaderboardClient& leaderboard;
    std::unique_ptr<services::ads::HouseAds> houseAds;
    std::unique_ptr<GameRuns> rides;
    int frames = 0;
};
