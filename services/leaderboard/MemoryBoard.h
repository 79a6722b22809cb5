#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/leaderboard/LeaderboardEntry.h"

namespace services::leaderboard {

// One leaderboard held in memory, ranked as the service ranks: one entry per name keeping its
// best score, equal scores ordered by who reached them first. An entry that came with a replay is
// verified and keeps that replay; a better score replaces both.
class MemoryBoard {
public:
    // The name's standing after the upload; a lower or equal score changes nothing.
    LeaderboardEntry Submit(const std::string& name, int score, std::vector<std::uint8_t> replay = {});
    // The best `limit` entries, best first.
    std::vector<LeaderboardEntry> Top(int limit) const;
    // The replay kept with the name's entry, or nothing when it has none.
    std::optional<std::vector<std::uint8_t>> ReplayOf(const std::string& name) const;

private:
    struct Stored {
        std::string name;
        int score;
        // When the score was reached; earlier ranks first among equal scores.
        std::uint64_t reached;
        std::vector<std::uint8_t> replay;
    };

    std::vector<Stored> RankedCopy() const;

    std::vector<Stored> entries;
    std::uint64_t nextReached = 1;
};

}  // namespace services::leaderboard
