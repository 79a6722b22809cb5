#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/BoardStore.h"
#include "server/RedisAddress.h"
#include "server/RedisConnectionPool.h"

namespace server {

// The boards in a Redis server, for several service processes behind one load balancer. Each board
// is a sorted set of names ordered by SortedSetScore; keep-best is ZADD GT, so concurrent
// submissions from any number of processes can only raise an entry. A hash per board counts, for
// each game score, how many entries have reached it, which gives the tie-break order. A verified
// entry's replay is a string key of its own, set or dropped in the same script that raises the entry.
class RedisBoardStore : public BoardStore {
public:
    // Connects lazily: a Redis that is down now makes calls throw StoreUnavailable until it is back.
    explicit RedisBoardStore(RedisAddress address);

    using BoardStore::Submit;
    RankedEntry Submit(std::string_view board, std::string_view name, std::int32_t score,
                       std::string_view verifiedReplay) override;
    std::vector<RankedEntry> Top(std::string_view board, int limit) override;
    std::optional<std::string> Replay(std::string_view board, std::string_view name) override;
    void CheckReachable() override;
    // Kept in Redis, so the limit holds across every service process using this Redis.
    std::unique_ptr<RateLimiter> MakeRateLimiter(int limit, std::chrono::milliseconds window) override;

private:
    struct BoardKeys {
        std::string entries;
        std::string reached;
        // The replay of the name's verified entry is kept under this prefix followed by the name.
        std::string replayPrefix;
    };

    static BoardKeys KeysOf(std::string_view board);
    // Whether each of the names has a replay kept.
    std::vector<bool> Verified(const BoardKeys& keys, const std::vector<std::string>& names);
    // The entry's score and rank, read in one transaction; empty when the name has no entry yet.
    std::optional<RankedEntry> Standing(const BoardKeys& keys, std::string_view name);

    std::shared_ptr<RedisConnectionPool> pool;
};

}  // namespace server
