#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "RedisProcess.h"
#include "RunningServer.h"
#include "TestStores.h"
#include "server/RedisConnection.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

const json unavailable = {{"error", "the leaderboard store is unavailable; retry later"}};

// A store that cannot take a write now: the write and the health check say so with 503 and when to
// come back, reads go on where the store allows them, and all is well again once the store is.
void ExpectWritesUnavailable(httplib::Client& client) {
    for (const httplib::Result& refused :
         {client.Post(EntriesPath(BoardKey()), SubmissionBody("Ani", 20), "application/json"),
          client.Get("/health")}) {
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 503);
        EXPECT_EQ(JsonBody(refused), unavailable);
        EXPECT_GE(std::atoi(refused->get_header_value("Retry-After").c_str()), 1);
    }
}

}  // namespace

// Another program (a backup, an inspection) holding the database's write lock.
TEST(BusyStore, AnswersUnavailableWhileAnotherProcessHoldsTheSqliteWriteLock) {
    TempFolder folder;
    const auto file = folder.Path() / "leaderboard.db";
    RunningServer service([&] { return OpenTestStore(StoreKind::Sqlite, file); });
    httplib::Client client = service.Client();
    ASSERT_EQ(client.Post(EntriesPath(BoardKey()), SubmissionBody("Budi", 10), "application/json")->status,
              200);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ExpectWritesUnavailable(client);
    EXPECT_EQ(client.Get(EntriesPath(BoardKey()))->status, 200);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(client.Get("/health")->status, 200);
    EXPECT_EQ(client.Post(EntriesPath(BoardKey()), SubmissionBody("Ani", 20), "application/json")->status,
              200);
}

// A Redis at its memory limit still answers PING and reads, but refuses every write.
TEST(BusyStore, AnswersUnavailableWhileRedisIsFull) {
    RequireRedisProgram();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    RedisProcess redis(*RedisProcess::FindProgram());
    RunningServer service(redis.Address());
    httplib::Client client = service.Client();
    ASSERT_EQ(client.Post(EntriesPath(BoardKey()), SubmissionBody("Budi", 10), "application/json")->status,
              200);

    server::RedisConnection admin(redis.Address(), 5s);
    admin.Run({{"CONFIG", "SET", "maxmemory-policy", "noeviction"}, {"CONFIG", "SET", "maxmemory", "1"}});
    ExpectWritesUnavailable(client);
    EXPECT_EQ(client.Get(EntriesPath(BoardKey()))->status, 200);
    admin.Run({{"CONFIG", "SET", "maxmemory", "0"}});

    EXPECT_EQ(client.Get("/health")->status, 200);
    EXPECT_EQ(client.Post(EntriesPath(BoardKey()), SubmissionBody("Ani", 20), "application/json")->status,
              200);
}
