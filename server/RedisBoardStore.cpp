#include "server/RedisBoardStore.h"

#include <chrono>

#include "server/RedisRateLimiter.h"
#include "server/SortedSetScore.h"

namespace server {
namespace {

// Below the game client's five-second read timeout, so a stalled Redis reaches the player as a
// refusal rather than as a client timing out.
constexpr std::chrono::milliseconds redisTimeout{2000};

RankedEntry EntryFrom(std::string_view name, const RedisReply& score, const RedisReply& rank) {
    return {static_cast<int>(rank.Integer()) + 1, std::string(name),
            SortedSetScore::GameScore(SortedSetScore::Parse(score.Text()))};
}

}  // namespace

RedisBoardStore::RedisBoardStore(RedisAddress address)
    : pool(std::make_shared<RedisConnectionPool>(std::move(address), redisTimeout)) {}

// The braces are a hash tag: both keys of a board land in the same slot of a Redis Cluster, where a
// transaction may only touch keys of one slot.
RedisBoardStore::BoardKeys RedisBoardStore::KeysOf(std::string_view board) {
    const std::string prefix = "jalanan:board:{" + std::string(board) + "}:";
    return {prefix + "entries", prefix + "reached"};
}

RankedEntry RedisBoardStore::Submit(std::string_view board, std::string_view name, std::int32_t score) {
    const BoardKeys keys = KeysOf(board);
    const std::optional<RankedEntry> standing = Standing(keys, name);
    if (standing && standing->score >= score) {
        return *standing;
    }
    // Counted only for a better score, so a game that publishes its best again at every start does
    // not use up tie-break orders. Two processes raising the same name at once may both count; the
    // gap is harmless and ZADD GT keeps the earlier arrival.
    const std::string scoreText = std::to_string(score);
    const long long arrivals = pool->Run({{"HINCRBY", keys.reached, scoreText, "1"}}).front().Integer();
    const std::string value = SortedSetScore::Text(SortedSetScore::Encode(score, arrivals - 1));
    const std::vector<RedisReply> replies = pool->Transaction({{"ZADD", keys.entries, "GT", value, name},
                                                               {"ZSCORE", keys.entries, name},
                                                               {"ZREVRANK", keys.entries, name}});
    return EntryFrom(name, replies[1], replies[2]);
}

std::optional<RankedEntry> RedisBoardStore::Standing(const BoardKeys& keys, std::string_view name) {
    const std::vector<RedisReply> replies =
        pool->Transaction({{"ZSCORE", keys.entries, name}, {"ZREVRANK", keys.entries, name}});
    if (replies[0].IsNil()) {
        return std::nullopt;
    }
    return EntryFrom(name, replies[0], replies[1]);
}

std::vector<RankedEntry> RedisBoardStore::Top(std::string_view board, int limit) {
    // ZRANGE reads a negative end as counted from the end of the board.
    if (limit < 1) {
        return {};
    }
    const std::string last = std::to_string(limit - 1);
    const RedisReply reply =
        pool->Run({{"ZRANGE", KeysOf(board).entries, "0", last, "REV", "WITHSCORES"}}).front();
    // WITHSCORES interleaves each member with its score.
    const std::vector<RedisReply>& items = reply.Elements();
    std::vector<RankedEntry> entries;
    entries.reserve(items.size() / 2);
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        entries.push_back({static_cast<int>(entries.size()) + 1, items[i].Text(),
                           SortedSetScore::GameScore(SortedSetScore::Parse(items[i + 1].Text()))});
    }
    return entries;
}

void RedisBoardStore::CheckReachable() {
    pool->Run({{"PING"}});
}

std::unique_ptr<RateLimiter> RedisBoardStore::MakeRateLimiter(int limit, std::chrono::milliseconds window) {
    return std::make_unique<RedisRateLimiter>(pool, limit, window);
}

}  // namespace server
