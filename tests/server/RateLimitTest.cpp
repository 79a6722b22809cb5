#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RunningServer.h"
#include "TestStores.h"
#include "server/RateLimiter.h"

using nlohmann::json;
using server::RateLimiter;
using std::chrono::seconds;

using LeaderboardRateLimit = EachStore;
INSTANTIATE_FOR_EACH_STORE(LeaderboardRateLimit);

TEST_P(LeaderboardRateLimit, RefusesTheThirtyFirstWriteOfAMinuteWithRetryAfter) {
    server::ServerSettings settings = RunningServer::TestSettings();
    settings.writesPerMinute = 30;
    RunningServer service(GetParam(), settings);
    httplib::Client client = service.Client();
    const std::string board = EntriesPath(BoardKey());
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(client.Post(board, SubmissionBody("Budi", i), "application/json")->status, 200) << i;
    }
    const httplib::Result refused = client.Post(board, SubmissionBody("Ani", 99), "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 429);
    const int retryAfter = std::stoi(refused->get_header_value("Retry-After"));
    EXPECT_GE(retryAfter, 1);
    EXPECT_LE(retryAfter, 60);
    EXPECT_TRUE(JsonBody(refused).contains("error"));

    // Reads are not limited, and the refused write left no trace.
    EXPECT_EQ(JsonBody(client.Get(board)),
              json::array({{{"rank", 1}, {"name", "Budi"}, {"score", 29}, {"verified", false}}}));
}

// The limiter each store makes, driven with explicit times.
class WriteLimiter : public EachStore {
protected:
    std::unique_ptr<RateLimiter> Limiter(int limit) {
        store = OpenTestStore(GetParam(), folder.Path() / "leaderboard.db");
        return store->MakeRateLimiter(limit, seconds(60));
    }

    const RateLimiter::Clock::time_point start = RateLimiter::Clock::now();

private:
    TempFolder folder;
    std::unique_ptr<server::BoardStore> store;
};
INSTANTIATE_FOR_EACH_STORE(WriteLimiter);

TEST_P(WriteLimiter, CountsWritesInASlidingWindowPerAddress) {
    const auto limiter = Limiter(3);
    EXPECT_FALSE(limiter->Admit("a", start));
    EXPECT_FALSE(limiter->Admit("a", start + seconds(10)));
    EXPECT_FALSE(limiter->Admit("a", start + seconds(20)));
    EXPECT_EQ(limiter->Admit("a", start + seconds(30)), seconds(30));
    EXPECT_FALSE(limiter->Admit("b", start + seconds(30)));
    // The refusal was not counted: once the first write leaves the window, one more gets in.
    EXPECT_FALSE(limiter->Admit("a", start + seconds(60)));
    EXPECT_EQ(limiter->Admit("a", start + seconds(61)), seconds(9));
}

TEST_P(WriteLimiter, CountsEveryWriteOfTheSameMillisecond) {
    const auto limiter = Limiter(2);
    EXPECT_FALSE(limiter->Admit("a", start));
    EXPECT_FALSE(limiter->Admit("a", start));
    EXPECT_EQ(limiter->Admit("a", start), seconds(60));
}

TEST_P(WriteLimiter, StillLimitsAnAddressAfterForgettingItsOldWrites) {
    const auto limiter = Limiter(1);
    EXPECT_FALSE(limiter->Admit("a", start + seconds(1)));
    EXPECT_FALSE(limiter->Admit("b", start + seconds(120)));
    EXPECT_FALSE(limiter->Admit("a", start + seconds(121)));
    EXPECT_TRUE(limiter->Admit("a", start + seconds(122)));
}

TEST_P(WriteLimiter, AdmitsEverythingWithALimitOfZero) {
    const auto limiter = Limiter(0);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(limiter->Admit("a", start));
    }
}
