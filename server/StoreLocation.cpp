/*
 * Turns the store setting into a location, and the location into an open store. Parse picks the
 * form by its prefix and checks a Redis address down to its port; text that fits neither form, or
 * fails a check, ends in Refuse with the whole setting quoted. Open and Describe then branch on
 * which alternative the variant holds.
 */
#include "server/StoreLocation.h"

#include <charconv>
#include <stdexcept>

#include "server/RedisBoardStore.h"
#include "server/SqliteBoardStore.h"

namespace server {
namespace {

constexpr std::string_view sqlitePrefix = "sqlite:";
constexpr std::string_view redisPrefix = "redis://";

[[noreturn]] void Refuse(std::string_view text) {
    throw std::invalid_argument("the store must be sqlite:PATH or redis://HOST:PORT, not \"" +
                                std::string(text) + "\"");
}

int ParsePort(std::string_view text, std::string_view whole) {
    int port = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    // from_chars stops at the first character that is no digit, so "6379x" gives 6379 with stop
    // short of end and is refused; "70000" parses whole but is out of range.
    if (text.empty() || error != std::errc() || stop != end || port < 1 || port > 65535) {
        Refuse(whole);
    }
    return port;
}

// HOST:PORT or [IPV6]:PORT.
RedisAddress ParseRedisAddress(std::string_view hostAndPort, std::string_view whole) {
    std::string_view host;
    std::string_view rest;
    if (hostAndPort.starts_with('[')) {
        const auto close = hostAndPort.find(']');
        if (close == std::string_view::npos) {
            Refuse(whole);
        }
        // For "[::1]:6379" close is 4, so host is "::1" and rest is ":6379".
        host = hostAndPort.substr(1, close - 1);
        rest = hostAndPort.substr(close + 1);
    } else {
        const auto colon = hostAndPort.find(':');
        host = hostAndPort.substr(0, colon);
        // The colon stays in rest, so both branches meet the same test below; without a colon rest
        // is empty and refused.
        rest = colon == std::string_view::npos ? std::string_view() : hostAndPort.substr(colon);
    }
    if (host.empty() || host.find_first_of("/[]@ ") != std::string_view::npos || !rest.starts_with(':')) {
        Refuse(whole);
    }
    return RedisAddress{std::string(host), ParsePort(rest.substr(1), whole)};
}

}  // namespace

StoreLocation::StoreLocation(std::variant<std::filesystem::path, RedisAddress> where)
    : where(std::move(where)) {}

StoreLocation StoreLocation::Parse(std::string_view text) {
    // A bare "sqlite:" has no path and falls through to Refuse.
    if (text.starts_with(sqlitePrefix) && text.size() > sqlitePrefix.size()) {
        return SqliteFile(std::filesystem::path(text.substr(sqlitePrefix.size())));
    }
    if (text.starts_with(redisPrefix)) {
        return StoreLocation(ParseRedisAddress(text.substr(redisPrefix.size()), text));
    }
    Refuse(text);
}

StoreLocation StoreLocation::SqliteFile(std::filesystem::path file) {
    return StoreLocation(std::move(file));
}

std::unique_ptr<BoardStore> StoreLocation::Open() const {
    if (IsRedis()) {
        return std::make_unique<RedisBoardStore>(Redis());
    }
    return std::make_unique<SqliteBoardStore>(File());
}

std::string StoreLocation::Describe() const {
    if (IsRedis()) {
        return "leaderboard store: redis://" + Redis().Text();
    }
    return "leaderboard database: " + File().string();
}

}  // namespace server
