#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/RankedEntry.h"
#include "server/RateLimiter.h"

namespace server {

// Where the boards are kept: one entry per (board, name) holding the best score that name has
// published. Implementations are safe to call from many threads. Failures throw StoreError;
// StoreUnavailable when the store cannot be reached right now and a later call may succeed.
class BoardStore {
public:
    virtual ~BoardStore() = default;

    // Keeps the better of the stored and the given score, and returns the entry as it now stands.
    // An equal score keeps its earlier place. A better score replaces the stored replay too: the
    // entry is verified, with verifiedReplay kept, when that is not empty, and unverified otherwise.
    virtual RankedEntry Submit(std::string_view board, std::string_view name, std::int32_t score,
                               std::string_view verifiedReplay) = 0;
    // An unverified score.
    RankedEntry Submit(std::string_view board, std::string_view name, std::int32_t score) {
        return Submit(board, name, score, {});
    }
    // The replay kept with a verified entry; none when the entry is missing or unverified.
    virtual std::optional<std::string> Replay(std::string_view board, std::string_view name) = 0;
    // The best `limit` entries (from 1) of the board, best first; equal scores in the order they were
    // reached.
    virtual std::vector<RankedEntry> Top(std::string_view board, int limit) = 0;
    // Throws StoreUnavailable when the store cannot be reached, or cannot take a write, now.
    virtual void CheckReachable() = 0;
    // The limit on writes for the service over this store. It is kept beside the boards, so every
    // service process sharing a store shares the limit too.
    virtual std::unique_ptr<RateLimiter> MakeRateLimiter(int limit, std::chrono::milliseconds window) = 0;
};

}  // namespace server
