#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "RedisProcess.h"
#include "server/BoardStore.h"

// The stores the service can keep its boards in; the shared tests run once with each.
enum class StoreKind { Sqlite, Redis };

// Skips the test when the redis-server program is missing, or fails it under CI, which must install
// it. Call from SetUp.
void RequireRedisProgram();
// RequireRedisProgram, then empties the shared Redis.
void PrepareRedis();

// A fixture for tests that run against every store; the Redis runs use the shared Redis, emptied
// before each test.
class EachStore : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (GetParam() == StoreKind::Redis) {
            PrepareRedis();
        }
    }
};

// A fixture for tests of the Redis store alone.
class WithRedis : public testing::Test {
protected:
    void SetUp() override { PrepareRedis(); }
};

// Names the instantiated tests after the store: ".../Sqlite", ".../Redis".
std::string StoreName(const testing::TestParamInfo<StoreKind>& info);
// Shows the store by name in failure messages.
void PrintTo(StoreKind kind, std::ostream* out);

// The redis-server shared by the tests of this program, started on first use and stopped at exit.
RedisProcess& SharedRedis();

// A store of the kind: a SQLite file at `databaseFile`, or the shared Redis (which EachStore empties
// before each test).
std::unique_ptr<server::BoardStore> OpenTestStore(StoreKind kind, const std::filesystem::path& databaseFile);

#define INSTANTIATE_FOR_EACH_STORE(suite) \
    INSTANTIATE_TEST_SUITE_P(Stores, suite, testing::Values(StoreKind::Sqlite, StoreKind::Redis), StoreName)
