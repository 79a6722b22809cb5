#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/leaderboard/LeaderboardEntry.h"

namespace services::leaderboard {

// One leaderboard held in memory, ranked as the service ranks: one entry per name keeping its
// best score, equal scores ordered by who reached them first.
class MemoryBoard {
public:
    // The name's standing after the upload; a lower or equal score changes nothing.
    LeaderboardEntry Submit(const std::string& name, int score);
    // The best `limit` entries, best first.
    std::vector<LeaderboardEntry> Top(int limit) const;

private:
    struct Stored {
        std::string name;
        int score;
        // When the score was reached; earlier ranks first among equal scores.
        std::uint64_t reached;
    };

    std::vector<Stored> RankedCopy() const;

    std::vector<Stored> entries;
    std::uint64_t nextReached = 1;
};

}  // namespace services::leaderboard
