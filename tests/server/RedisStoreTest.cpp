#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "RedisProcess.h"
#include "RunningServer.h"
#include "TestStores.h"
#include "server/RedisConnection.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// Built by appending: GCC 12's -Wrestrict misreads `"C" + std::to_string(c)` inlined in a thread
// body at -O2 and fails the release build.
std::string ClientName(int index) {
    std::string name = "C";
    name += std::to_string(index);
    return name;
}

void ExpectRefusal(const httplib::Result& result, int status, const json& body) {
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, status);
    EXPECT_EQ(JsonBody(result), body);
}

const json unavailable = {{"error", "the leaderboard store is unavailable; retry later"}};

// A service over a Redis of the test's own, which the test stops and starts.
class RedisOutage : public testing::Test {
protected:
    void SetUp() override {
        RequireRedisProgram();
        if (!IsSkipped() && !HasFatalFailure()) {
            redis = std::make_unique<RedisProcess>(*RedisProcess::FindProgram());
            service = std::make_unique<RunningServer>(redis->Address());
        }
    }

    httplib::Result Submit(const std::string& name, int score) {
        return service->Client().Post(EntriesPath(BoardKey()), SubmissionBody(name, score),
                                      "application/json");
    }

    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<RunningServer> service;
};

using RedisBoards = WithRedis;

}  // namespace

TEST_F(RedisOutage, AnswersUnavailableWhileRedisIsDownAndRecoversOnTheNextRequest) {
    ASSERT_EQ(Submit("Budi", 10)->status, 200);
    redis->Stop();

    httplib::Client client = service->Client();
    ExpectRefusal(client.Get("/health"), 503, unavailable);
    ExpectRefusal(client.Get(EntriesPath(BoardKey())), 503, unavailable);
    ExpectRefusal(Submit("Ani", 20), 503, unavailable);

    redis->Start();
    EXPECT_EQ(client.Get("/health")->status, 200);
    // This Redis keeps nothing on disk, so the board starts again from empty.
    EXPECT_EQ(JsonBody(Submit("Ani", 20)), json({{"name", "Ani"}, {"score", 20}, {"rank", 1}}));
    service->Stop();
    const std::string address = "Redis at 127.0.0.1:" + std::to_string(redis->Address().port);
    EXPECT_NE(service->LogText().find("cannot reach " + address + ": Connection refused"), std::string::npos)
        << service->LogText();
}

// Redis closes every client connection when it restarts; the service's idle connections are then
// dead, and a request that happens to take one must still be served.
TEST_F(RedisOutage, ServesEveryRequestAfterARestartOfRedisBetweenRequests) {
    std::vector<std::thread> clients;
    for (int c = 0; c < 4; ++c) {
        clients.emplace_back([this, c] {
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(Submit(ClientName(c), i)->status, 200);
            }
        });
    }
    for (std::thread& client : clients) {
        client.join();
    }
    redis->Stop();
    redis->Start();

    httplib::Client client = service->Client();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(client.Get("/health")->status, 200);
        EXPECT_EQ(Submit("Dewi", i)->status, 200);
    }
}

TEST_F(RedisBoards, AnswersAnInternalErrorWhenABoardsKeyHoldsSomethingElse) {
    RunningServer service(StoreKind::Redis);
    server::RedisConnection(SharedRedis().Address(), 5s)
        .Run({{"SET", "jalanan:board:{" + BoardKey() + "}:entries", "not a sorted set"}});

    httplib::Client client = service.Client();
    const json internalError = {{"error", "internal error"}};
    ExpectRefusal(client.Post(EntriesPath(BoardKey()), SubmissionBody("Budi", 5), "application/json"), 500,
                  internalError);
    ExpectRefusal(client.Get(EntriesPath(BoardKey())), 500, internalError);
    // Other boards are untouched.
    EXPECT_EQ(client.Post(EntriesPath(BoardKey('1')), SubmissionBody("Budi", 5), "application/json")->status,
              200);
    service.Stop();
    EXPECT_NE(service.LogText().find("WRONGTYPE"), std::string::npos) << service.LogText();
}
