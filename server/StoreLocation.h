#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "server/BoardStore.h"
#include "server/RedisAddress.h"

namespace server {

// Which store the service keeps its boards in: a SQLite file or a Redis server.
class StoreLocation {
public:
    // "sqlite:PATH" or "redis://HOST:PORT" (an IPv6 HOST in brackets). Throws std::invalid_argument
    // naming both forms for anything else.
    static StoreLocation Parse(std::string_view text);
    static StoreLocation SqliteFile(std::filesystem::path file);

    bool IsRedis() const { return std::holds_alternative<RedisAddress>(where); }
    // Only for a SQLite location.
    const std::filesystem::path& File() const { return std::get<std::filesystem::path>(where); }
    // Only for a Redis location.
    const RedisAddress& Redis() const { return std::get<RedisAddress>(where); }

    // The SQLite store opens (or creates) its file here and throws StoreError when it cannot; the
    // Redis store connects on its first call.
    std::unique_ptr<BoardStore> Open() const;
    // What the service logs at start: "leaderboard database: PATH" or "leaderboard store: redis://HOST:PORT".
    std::string Describe() const;

private:
    explicit StoreLocation(std::variant<std::filesystem::path, RedisAddress> where);

    std::variant<std::filesystem::path, RedisAddress> where;
};

}  // namespace server
