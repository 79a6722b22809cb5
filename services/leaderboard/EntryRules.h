#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "services/leaderboard/LeaderboardFailure.h"

namespace services::leaderboard {

// The shapes of what goes to and comes from the leaderboard service.
class EntryRules {
public:
    static constexpr std::size_t boardKeyLength = 64;
    static constexpr std::size_t maxNameLength = 12;

    // A public board key: exactly 64 lowercase hexadecimal digits.
    static bool IsBoardKey(std::string_view key);
    // A user name: 1 to 12 ASCII letters or digits. Names on a fetched board are held to it too,
    // so a reply cannot slip markup into the game's rich-text labels.
    static bool IsUserName(std::string_view name);
    static bool IsScore(long long score) { return score >= 0 && score <= maxScore; }
    static bool IsRank(long long rank) { return rank >= 1 && rank <= maxScore; }

    // The checks a client makes before sending, because the key and the limit become part of the
    // request's address. Nothing when the request may go.
    static std::optional<LeaderboardFailure> CheckBoardKey(std::string_view key);
    static std::optional<LeaderboardFailure> CheckFetch(std::string_view key, int limit);
    // The name becomes part of the replay's address too.
    static std::optional<LeaderboardFailure> CheckReplayRequest(std::string_view key, std::string_view name);

private:
    static constexpr long long maxScore = 2147483647;
};

}  // namespace services::leaderboard
