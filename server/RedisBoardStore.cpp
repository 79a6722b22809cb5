#include "server/RedisBoardStore.h"

#include <chrono>

#include "server/RedisRateLimiter.h"
#include "server/SortedSetScore.h"

namespace server {
namespace {

// Below the game client's five-second read timeout, so a stalled Redis reaches the player as a
// refusal rather than as a client timing out.
constexpr std::chrono::milliseconds redisTimeout{2000};

// Raises the entry (KEYS[1], member ARGV[2]) to the sorted-set value ARGV[1] unless it already stands
// higher and, only when it was raised, keeps the replay ARGV[3] under KEYS[2] (drops it when ARGV[3] is
// empty); then reads the entry's value, rank and whether it is verified. One script, so a concurrent
// submission of the same name from another process cannot pair one score with the other's replay.
constexpr const char* raiseScript = R"(
local raised = redis.call('ZADD', KEYS[1], 'GT', 'CH', ARGV[1], ARGV[2])
if raised == 1 then
    if ARGV[3] == '' then
        redis.call('DEL', KEYS[2])
    else
        redis.call('SET', KEYS[2], ARGV[3])
    end
end
return {redis.call('ZSCORE', KEYS[1], ARGV[2]), redis.call('ZREVRANK', KEYS[1], ARGV[2]),
        redis.call('EXISTS', KEYS[2])}
)";

RankedEntry EntryFrom(std::string_view name, const RedisReply& score, const RedisReply& rank,
                      const RedisReply& verified) {
    return {static_cast<int>(rank.Integer()) + 1, std::string(name),
            SortedSetScore::GameScore(SortedSetScore::Parse(score.Text())), verified.Integer() != 0};
}

}  // namespace

RedisBoardStore::RedisBoardStore(RedisAddress address)
    : pool(std::make_shared<RedisConnectionPool>(std::move(address), redisTimeout)) {}

// The braces are a hash tag: both keys of a board land in the same slot of a Redis Cluster, where a
// transaction may only touch keys of one slot.
RedisBoardStore::BoardKeys RedisBoardStore::KeysOf(std::string_view board) {
    const std::string prefix = "jalanan:board:{" + std::string(board) + "}:";
    return {prefix + "entries", prefix + "reached", prefix + "replay:"};
}

RankedEntry RedisBoardStore::Submit(std::string_view board, std::string_view name, std::int32_t score,
                                    std::string_view verifiedReplay) {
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
    const std::string replayKey = keys.replayPrefix + std::string(name);
    const RedisReply reply =
        pool->Run({{"EVAL", raiseScript, "2", keys.entries, replayKey, value, name, verifiedReplay}}).front();
    const std::vector<RedisReply>& raised = reply.Elements();
    return EntryFrom(name, raised.at(0), raised.at(1), raised.at(2));
}

std::optional<RankedEntry> RedisBoardStore::Standing(const BoardKeys& keys, std::string_view name) {
    const std::string replayKey = keys.replayPrefix + std::string(name);
    const std::vector<RedisReply> replies = pool->Transaction(
        {{"ZSCORE", keys.entries, name}, {"ZREVRANK", keys.entries, name}, {"EXISTS", replayKey}});
    if (replies[0].IsNil()) {
        return std::nullopt;
    }
    return EntryFrom(name, replies[0], replies[1], replies[2]);
}

std::vector<RankedEntry> RedisBoardStore::Top(std::string_view board, int limit) {
    // ZRANGE reads a negative end as counted from the end of the board.
    if (limit < 1) {
        return {};
    }
    const BoardKeys keys = KeysOf(board);
    const std::string last = std::to_string(limit - 1);
    const RedisReply reply = pool->Run({{"ZRANGE", keys.entries, "0", last, "REV", "WITHSCORES"}}).front();
    // WITHSCORES interleaves each member with its score.
    const std::vector<RedisReply>& items = reply.Elements();
    std::vector<RankedEntry> entries;
    std::vector<std::string> names;
    entries.reserve(items.size() / 2);
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        entries.push_back({static_cast<int>(entries.size()) + 1, items[i].Text(),
                           SortedSetScore::GameScore(SortedSetScore::Parse(items[i + 1].Text()))});
        names.push_back(items[i].Text());
    }
    const std::vector<bool> verified = Verified(keys, names);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].verified = verified[i];
    }
    return entries;
}

// All in one round trip.
std::vector<bool> RedisBoardStore::Verified(const BoardKeys& keys, const std::vector<std::string>& names) {
    if (names.empty()) {
        return {};
    }
    std::vector<std::string> replayKeys;
    replayKeys.reserve(names.size());
    std::vector<RedisCommand> checks;
    for (const std::string& name : names) {
        replayKeys.push_back(keys.replayPrefix + name);
        checks.push_back({"EXISTS", replayKeys.back()});
    }
    std::vector<bool> verified;
    for (const RedisReply& exists : pool->Run(checks)) {
        verified.push_back(exists.Integer() != 0);
    }
    return verified;
}

std::optional<std::string> RedisBoardStore::Replay(std::string_view board, std::string_view name) {
    const RedisReply replay = pool->Run({{"GET", KeysOf(board).replayPrefix + std::string(name)}}).front();
    if (replay.IsNil()) {
        return std::nullopt;
    }
    return replay.Text();
}

// A write, not a PING: a Redis at its memory limit still answers PING but refuses every submission.
void RedisBoardStore::CheckReachable() {
    pool->Run({{"SET", "jalanan:health", "1", "PX", "60000"}});
}

std::unique_ptr<RateLimiter> RedisBoardStore::MakeRateLimiter(int limit, std::chrono::milliseconds window) {
    return std::make_unique<RedisRateLimiter>(pool, limit, window);
}

}  // namespace server
