#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "RunningServer.h"
#include "TestStores.h"

using nlohmann::json;

using LeaderboardConcurrency = EachStore;
INSTANTIATE_FOR_EACH_STORE(LeaderboardConcurrency);

// Several clients at once, each with names of its own and all raising one shared name: every
// request is answered, no entry is lost or doubled, and the shared name ends at the best score sent.
TEST_P(LeaderboardConcurrency, KeepsEveryEntryAndTheBestScoreUnderParallelSubmissions) {
    RunningServer service(GetParam());
    const std::string board = EntriesPath(BoardKey());
    constexpr int clients = 4;
    constexpr int submissionsPerClient = 20;
    std::atomic<int> answered{0};
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client = service.Client();
            for (int i = 0; i < submissionsPerClient; ++i) {
                const std::string own = fmt::format("C{}N{}", c, i);
                const bool ownOk =
                    client.Post(board, SubmissionBody(own, 1000 + i), "application/json")->status == 200;
                const int sharedScore = i * clients + c;
                const bool sharedOk =
                    client.Post(board, SubmissionBody("Shared", sharedScore), "application/json")->status ==
                    200;
                answered += (ownOk ? 1 : 0) + (sharedOk ? 1 : 0);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(answered, clients * submissionsPerClient * 2);

    const json rows = JsonBody(service.Client().Get(board));
    ASSERT_TRUE(rows.is_array());
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(clients * submissionsPerClient + 1));
    std::set<std::string> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["rank"], i + 1);
        names.insert(rows[i]["name"].get<std::string>());
        if (rows[i]["name"] == "Shared") {
            EXPECT_EQ(rows[i]["score"], submissionsPerClient * clients - 1);
        }
        if (i > 0) {
            EXPECT_GE(rows[i - 1]["score"], rows[i]["score"]);
        }
    }
    EXPECT_EQ(names.size(), rows.size());
}
