#pragma once

#include <string>

namespace services::leaderboard {

// One line of a leaderboard as the service reports it.
struct LeaderboardEntry {
    // 1 for the best score; equal scores are ranked in the order they were reached.
    int rank = 0;
    // The player's user name: 1 to 12 ASCII letters or digits.
    std::string name;
    // The player's best score on this board, 0 or more.
    int score = 0;
    // The service played the replay sent with this score back and it reached the score; the board
    // then keeps that replay for anyone to watch.
    bool verified = false;

    bool operator==(const LeaderboardEntry&) const = default;
};

}  // namespace services::leaderboard
