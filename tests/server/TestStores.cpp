/*
 * Gives the shared tests their stores: a new SQLite store on a given file, or a Redis store on the
 * one server they all share. PrepareRedis has to run before a Redis test, since it checks for the
 * program and empties that server.
 */
#include "TestStores.h"

#include <cstdlib>

#include "server/RedisBoardStore.h"
#include "server/SqliteBoardStore.h"

void RequireRedisProgram() {
    if (!RedisProcess::FindProgram()) {
        if (std::getenv("CI")) {
            FAIL() << "redis-server is missing; scripts/setup installs it (Debian package redis-server)";
        }
        GTEST_SKIP() << "redis-server is not installed (Debian package redis-server): the Redis store is not "
                        "tested; scripts/setup installs it";
    }
}

void PrepareRedis() {
    RequireRedisProgram();
    // A skip or fatal failure only returns from RequireRedisProgram itself, so it must be checked
    // here; otherwise a missing program would still be started.
    if (!testing::Test::IsSkipped() && !testing::Test::HasFatalFailure()) {
        SharedRedis().Flush();
    }
}

std::string StoreName(const testing::TestParamInfo<StoreKind>& info) {
    return info.param == StoreKind::Redis ? "Redis" : "Sqlite";
}

void PrintTo(StoreKind kind, std::ostream* out) {
    *out << (kind == StoreKind::Redis ? "Redis" : "Sqlite");
}

RedisProcess& SharedRedis() {
    // Built on the first call, so runs that use no Redis start no server.
    static RedisProcess redis(RedisProcess::FindProgram().value_or("redis-server"));
    return redis;
}

std::unique_ptr<server::BoardStore> OpenTestStore(StoreKind kind, const std::filesystem::path& databaseFile) {
    if (kind == StoreKind::Redis) {
        return std::make_unique<server::RedisBoardStore>(SharedRedis().Address());
    }
    return std::make_unique<server::SqliteBoardStore>(databaseFile);
}
