#pragma once

#include <cstdint>
#include <string>

namespace server {

// A board entry with its place on the board.
struct RankedEntry {
    // 1 for the best score; equal scores are ranked in the order they were reached.
    int rank = 0;
    std::string name;
    std::int32_t score = 0;
    // The score came with a replay that, played back by the service, reached it; the replay is kept.
    bool verified = false;

    bool operator==(const RankedEntry&) const = default;
};

}  // namespace server
