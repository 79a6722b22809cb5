#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "RawConnection.h"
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

// A crowd of players opening the menu at the same moment: far more new connections at once than the
// service has workers, each with its submission already sent. Every one must be answered.
TEST(LeaderboardConcurrency, AnswersABurstOfNewConnectionsArrivingTogether) {
    RunningServer service;
    constexpr int clients = 64;
    std::barrier start(clients);
    std::atomic<int> answered{0};
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            const std::string body = SubmissionBody(fmt::format("C{}", c), c);
            const std::string request = fmt::format(
                "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: "
                "application/json\r\nContent-Length: {}\r\n\r\n{}",
                EntriesPath(BoardKey()), body.size(), body);
            start.arrive_and_wait();
            RawConnection connection(service.Port(), std::chrono::seconds(10));
            connection.Send(request);
            if (connection.ReadUntilClosed().starts_with("HTTP/1.1 200")) {
                ++answered;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(answered, clients);
    EXPECT_EQ(JsonBody(service.Client().Get(EntriesPath(BoardKey()) + "?limit=100")).size(),
              static_cast<std::size_t>(clients));
}
