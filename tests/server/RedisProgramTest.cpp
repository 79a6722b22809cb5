/*
 * Runs the leaderboard service as separate programs and talks to them over HTTP, with Redis as
 * their only common state. The first test points two programs at the shared Redis and checks that
 * board and write limit hold across both. The second uses a Redis of its own, because it has to
 * stop and start it without disturbing other tests.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "LeaderboardProgram.h"
#include "RedisProcess.h"
#include "RunningServer.h"
#include "TestStores.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// Service programs of their own over the shared Redis.
class RedisPrograms : public WithRedis {
protected:
    LeaderboardProgram Start(const std::vector<std::string>& extraOptions = {}) {
        std::vector<std::string> options = {"--store", "redis://" + SharedRedis().Address().Text()};
        options.insert(options.end(), extraOptions.begin(), extraOptions.end());
        return LeaderboardProgram(LEADERBOARD_SERVER_PROGRAM, options);
    }
};

httplib::Result Submit(const LeaderboardProgram& program, const std::string& name, int score) {
    return program.Client().Post(EntriesPath(BoardKey()), SubmissionBody(name, score), "application/json");
}

}  // namespace

// Behind a load balancer a player's requests reach either process: both must show the same board and
// count the player's writes together.
TEST_F(RedisPrograms, TwoServiceProcessesShareOneBoardAndOneWriteLimit) {
    LeaderboardProgram first = Start({"--writes-per-minute", "4"});
    LeaderboardProgram second = Start({"--writes-per-minute", "4"});

    EXPECT_EQ(JsonBody(Submit(first, "Budi", 100)), json({{"name", "Budi"}, {"score", 100}, {"rank", 1}}));
    EXPECT_EQ(JsonBody(Submit(second, "Ani", 300)), json({{"name", "Ani"}, {"score", 300}, {"rank", 1}}));
    EXPECT_EQ(JsonBody(Submit(first, "Citra", 300)), json({{"name", "Citra"}, {"score", 300}, {"rank", 2}}));
    // The lower score of 50 leaves Budi's 100 standing, and the submission still uses up the
    // fourth write.
    EXPECT_EQ(JsonBody(Submit(second, "Budi", 50)), json({{"name", "Budi"}, {"score", 100}, {"rank", 3}}));

    const json board = json::array({{{"rank", 1}, {"name", "Ani"}, {"score", 300}, {"verified", false}},
                                    {{"rank", 2}, {"name", "Citra"}, {"score", 300}, {"verified", false}},
                                    {{"rank", 3}, {"name", "Budi"}, {"score", 100}, {"verified", false}}});
    EXPECT_EQ(JsonBody(first.Client().Get(EntriesPath(BoardKey()))), board);
    EXPECT_EQ(JsonBody(second.Client().Get(EntriesPath(BoardKey()))), board);

    // Four writes were admitted between the two processes; the fifth is refused by either.
    for (const LeaderboardProgram* program : {&first, &second}) {
        // Each program has itself taken only two writes, so a limit of 4 counted per process would
        // let this one through.
        const httplib::Result refused = Submit(*program, "Dewi", 500);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 429);
        EXPECT_FALSE(refused->get_header_value("Retry-After").empty());
    }
    // Had a refused write been stored, Dewi's 500 would now lead the board.
    EXPECT_EQ(JsonBody(first.Client().Get(EntriesPath(BoardKey()))), board);
}

TEST_F(RedisPrograms, StartsWhileRedisIsDownAndServesOnceItIsUp) {
    RedisProcess redis(*RedisProcess::FindProgram());
    // The port outlives Stop, so this address is valid again after Start.
    const std::string address = redis.Address().Text();
    redis.Stop();

    LeaderboardProgram program(LEADERBOARD_SERVER_PROGRAM, {"--store", "redis://" + address});
    EXPECT_EQ(program.Client().Get("/health")->status, 503);
    redis.Start();
    // No wait is needed here: Start returns only after Redis has logged that it accepts
    // connections.
    EXPECT_EQ(program.Client().Get("/health")->status, 200);
    EXPECT_EQ(Submit(program, "Budi", 7)->status, 200);

    program.Process().Signal(SIGTERM);
    // A death by the signal itself would be reported as 128 + 15 = 143, so 0 shows that the
    // program ended in its own orderly way.
    EXPECT_EQ(program.Process().WaitForExit(20s), 0);
    const std::string log = program.Process().Log();
    EXPECT_NE(log.find("leaderboard store: redis://" + address), std::string::npos) << log;
    EXPECT_NE(log.find("cannot reach Redis at " + address +
                       ": Connection refused; requests get 503 until it answers"),
              std::string::npos)
        << log;
}
