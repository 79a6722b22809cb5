#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/leaderboard/ScriptedLeaderboardClient.h"

// The scripted leaderboard with two additions for the menu's tests: each upload is noted with the
// game time at which it was asked for, and a fetch can be made to bring a board of the test's own
// making, even one no real client would let through.
class RecordingLeaderboardClient : public services::leaderboard::ScriptedLeaderboardClient {
public:
    struct Upload {
        // Seconds of game time since the scene loaded.
        float sceneTime;
        std::string name;
        int score;
    };

    std::vector<Upload> uploads;
    // When set, every fetch that would succeed brings these entries instead of the stored board.
    std::optional<std::vector<services::leaderboard::LeaderboardEntry>> forgedBoard;

    void UploadEntry(const std::string& boardKey, const std::string& name, int score,
                     services::leaderboard::UploadCallback done) override;
    void FetchEntries(const std::string& boardKey, int limit,
                      services::leaderboard::FetchCallback done) override;
};
