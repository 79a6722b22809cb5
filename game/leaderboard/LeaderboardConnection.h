#pragma once

namespace services::leaderboard {
class LeaderboardClient;
}  // namespace services::leaderboard

// The leaderboard client the game's scenes talk to. The program makes one for the whole run and
// installs it here, because a scene change discards every object while the client's requests may
// outlive the menu that made them. Not owned; main thread only.
class LeaderboardConnection {
public:
    // The client installed last, or nullptr when none is (the menu then reports the board unreachable).
    static services::leaderboard::LeaderboardClient* Current() { return client; }
    // nullptr leaves none; whoever installs a client uninstalls it before destroying it.
    static void SetCurrent(services::leaderboard::LeaderboardClient* installed) { client = installed; }

private:
    static inline services::leaderboard::LeaderboardClient* client = nullptr;
};
