#include <gtest/gtest.h>

#include <string>

#include "RunningServer.h"
#include "server/RateLimiter.h"

using nlohmann::json;
using server::RateLimiter;
using std::chrono::seconds;

TEST(LeaderboardRateLimit, RefusesTheThirtyFirstWriteOfAMinuteWithRetryAfter) {
    server::ServerSettings settings = RunningServer::TestSettings();
    settings.writesPerMinute = 30;
    RunningServer service(settings);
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
    EXPECT_EQ(JsonBody(client.Get(board)), json::array({{{"rank", 1}, {"name", "Budi"}, {"score", 29}}}));
}

TEST(RateLimiter, CountsWritesInASlidingWindowPerAddress) {
    RateLimiter limiter(3, seconds(60));
    const RateLimiter::Clock::time_point start{};
    EXPECT_FALSE(limiter.Admit("a", start));
    EXPECT_FALSE(limiter.Admit("a", start + seconds(10)));
    EXPECT_FALSE(limiter.Admit("a", start + seconds(20)));
    EXPECT_EQ(limiter.Admit("a", start + seconds(30)), seconds(30));
    EXPECT_FALSE(limiter.Admit("b", start + seconds(30)));
    // The refusal was not counted: once the first write leaves the window, one more gets in.
    EXPECT_FALSE(limiter.Admit("a", start + seconds(60)));
    EXPECT_EQ(limiter.Admit("a", start + seconds(61)), seconds(9));
}

TEST(RateLimiter, StillLimitsAnAddressAfterForgettingItsOldWrites) {
    RateLimiter limiter(1, seconds(60));
    const RateLimiter::Clock::time_point start{};
    EXPECT_FALSE(limiter.Admit("a", start + seconds(1)));
    EXPECT_FALSE(limiter.Admit("b", start + seconds(120)));
    EXPECT_FALSE(limiter.Admit("a", start + seconds(121)));
    EXPECT_TRUE(limiter.Admit("a", start + seconds(122)));
}

TEST(RateLimiter, AdmitsEverythingWithALimitOfZero) {
    RateLimiter limiter(0, seconds(60));
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(limiter.Admit("a", RateLimiter::Clock::time_point{}));
    }
}
