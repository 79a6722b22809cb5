/*
 * Drives the leaderboard service over HTTP and compares status codes, JSON bodies and log text
 * with exact expected values. The tests start a RunningServer from their store parameter, talk to
 * it through an httplib client and address a board by EntriesPath. Scripted tests hold their
 * requests as a list of Exchange values, which Send turns into client calls in list order;
 * reordering or dropping a submission changes the ranks expected later. The larger tests compute
 * the expected rows from a formula or a small model.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "RunningServer.h"
#include "TestStores.h"

using nlohmann::json;

namespace {

struct Exchange {
    std::string what;
    std::string method;
    std::string path;
    std::string body;
    int status;
    json reply;
};

// A method other than POST or DELETE is sent as GET, so a case with a new method needs a branch
// here first.
httplib::Result Send(httplib::Client& client, const Exchange& exchange) {
    if (exchange.method == "POST") {
        return client.Post(exchange.path, exchange.body, "application/json");
    }
    if (exchange.method == "DELETE") {
        return client.Delete(exchange.path);
    }
    return client.Get(exchange.path);
}

// The braces make a JSON object because each inner pair starts with a string. Objects compare by
// key and value, so the order of the fields here does not matter.
json Row(int rank, const std::string& name, int score) {
    return {{"rank", rank}, {"name", name}, {"score", score}, {"verified", false}};
}

// The reply to a submission carries the player's best score, not the one just sent: after 1500,
// sending 900 must still answer 1500.
json Standing(const std::string& name, int score, int rank) {
    return {{"name", name}, {"score", score}, {"rank", rank}};
}

}  // namespace

using LeaderboardApi = EachStore;
INSTANTIATE_FOR_EACH_STORE(LeaderboardApi);

// One conversation with the service, in order: each reply depends on the submissions before it.
TEST_P(LeaderboardApi, AnswersTheConversationOfAGameClient) {
    RunningServer service(GetParam());
    httplib::Client client = service.Client();
    const std::string board = EntriesPath(BoardKey('1'));
    // Ranks follow from the rows above: when Eka enters with 0, the board already holds Dewi,
    // Citra, Ani, Budi and budi, so the rank is 6. Empty lists are written json::array() because
    // empty braces would become null.
    const std::vector<Exchange> conversation = {
        {"health", "GET", "/health", "", 200, {{"ok", true}}},
        {"a new board is empty", "GET", board, "", 200, json::array()},
        {"first entry", "POST", board, SubmissionBody("Budi", 1500), 200, Standing("Budi", 1500, 1)},
        {"equal score ranks after who got there first", "POST", board, SubmissionBody("Ani", 1500), 200,
         Standing("Ani", 1500, 2)},
        {"better score takes the lead", "POST", board, SubmissionBody("Citra", 2000), 200,
         Standing("Citra", 2000, 1)},
        {"lower score keeps the best", "POST", board, SubmissionBody("Budi", 900), 200,
         Standing("Budi", 1500, 2)},
        {"same score again keeps the earlier place", "POST", board, SubmissionBody("Budi", 1500), 200,
         Standing("Budi", 1500, 2)},
        {"ranked list, best first", "GET", board, "", 200,
         json::array({Row(1, "Citra", 2000), Row(2, "Budi", 1500), Row(3, "Ani", 1500)})},
        {"limit cuts the list", "GET", board + "?limit=2", "", 200,
         json::array({Row(1, "Citra", 2000), Row(2, "Budi", 1500)})},
        {"improving to a tie ranks after the holder", "POST", board, SubmissionBody("Ani", 2000), 200,
         Standing("Ani", 2000, 2)},
        {"letter case makes another name", "POST", board, SubmissionBody("budi", 10), 200,
         Standing("budi", 10, 4)},
        {"list after the changes", "GET", board, "", 200,
         json::array({Row(1, "Citra", 2000), Row(2, "Ani", 2000), Row(3, "Budi", 1500), Row(4, "budi", 10)})},
        {"limit of one", "GET", board + "?limit=1", "", 200, json::array({Row(1, "Citra", 2000)})},
        {"boards are separate", "GET", EntriesPath(BoardKey('2')), "", 200, json::array()},
        {"the largest score", "POST", board, SubmissionBody("Dewi", 2147483647), 200,
         Standing("Dewi", 2147483647, 1)},
        {"a score of zero", "POST", board, SubmissionBody("Eka", 0), 200, Standing("Eka", 0, 6)},
        {"unknown path", "GET", "/nope", "", 404, {{"error", "not found"}}},
        {"board without entries part",
         "GET",
         "/api/boards/" + BoardKey('1'),
         "",
         404,
         {{"error", "not found"}}},
        {"trailing slash", "GET", board + "/", "", 404, {{"error", "not found"}}},
        {"entries cannot be deleted", "DELETE", board, "", 405, {{"error", "method not allowed"}}},
        {"nothing was deleted", "GET", board + "?limit=1", "", 200,
         json::array({Row(1, "Dewi", 2147483647)})},
    };
    for (const Exchange& exchange : conversation) {
        SCOPED_TRACE(exchange.what);
        const httplib::Result result = Send(client, exchange);
        // Stops at a failed transfer, since there is no response to read below and later replies
        // depend on this request.
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, exchange.status);
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
        EXPECT_EQ(JsonBody(result), exchange.reply);
    }
}

TEST_P(LeaderboardApi, ReturnsAHundredEntriesUnlessAskedForFewer) {
    RunningServer service(GetParam());
    const std::string key = BoardKey();
    // Fills the board through the store directly, 50 entries beyond the default of 100. Scores
    // rise with i, so the last player submitted leads.
    for (int i = 0; i < 150; ++i) {
        service.Store().Submit(key, "Player" + std::to_string(i), i * 10);
    }
    httplib::Client client = service.Client();
    for (const auto& [query, expectedCount] : std::vector<std::pair<std::string, int>>{
             {"", 100}, {"?limit=100", 100}, {"?limit=1", 1}, {"?limit=37", 37}}) {
        SCOPED_TRACE(query);
        const json rows = JsonBody(client.Get(EntriesPath(key) + query));
        // Both checks must end the test on failure, because indexing a const json array past its
        // end is undefined.
        ASSERT_TRUE(rows.is_array());
        ASSERT_EQ(static_cast<int>(rows.size()), expectedCount);
        for (int i = 0; i < expectedCount; ++i) {
            // Row 0 is Player149 with 1490; with a limit of 37 the last row is Player113 with 1130
            // at rank 37.
            EXPECT_EQ(rows[i], Row(i + 1, "Player" + std::to_string(149 - i), (149 - i) * 10));
        }
    }
}

// Many players on few distinct scores, some improving later: the list must follow score, then the
// moment each player reached that score, exactly as a simple model of the rules says.
TEST_P(LeaderboardApi, OrdersEqualScoresByWhoReachedThemFirst) {
    RunningServer service(GetParam());
    httplib::Client client = service.Client();
    const std::string board = EntriesPath(BoardKey());
    // Inside this test the name means the model's record and hides the function Standing above.
    struct Standing {
        int score;
        int reachedAt;
    };
    std::map<std::string, Standing> model;
    for (int step = 0; step < 40; ++step) {
        // 7 and 13 share no factor, so 13 steps in a row name 13 different players, while the
        // scores cycle through 0, 100, 200 and 300. P0 plays at steps 0, 13, 26 and 39 and
        // improves each time; P8 has 300 at step 3 and later sends lower scores.
        const std::string name = fmt::format("P{}", (step * 7) % 13);
        const int score = 100 * ((step * 5) % 4);
        ASSERT_EQ(client.Post(board, SubmissionBody(name, score), "application/json")->status, 200);
        const auto known = model.find(name);
        // Strictly greater: repeating the best score must not move reachedAt to a later step, or
        // the player would lose the earlier place.
        if (known == model.end() || score > known->second.score) {
            model[name] = {score, step};
        }
    }
    std::vector<std::pair<std::string, Standing>> expected(model.begin(), model.end());
    // A step belongs to one player, so no two records share reachedAt and the order is total.
    // std::sort is not stable, but it can then give just one result.
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
        return a.second.score != b.second.score ? a.second.score > b.second.score
                                                : a.second.reachedAt < b.second.reachedAt;
    });
    json expectedRows = json::array();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expectedRows.push_back(Row(static_cast<int>(i) + 1, expected[i].first, expected[i].second.score));
    }
    EXPECT_EQ(JsonBody(client.Get(board)), expectedRows);
}

// At the top of the score range nothing of the score or of the arrival order may be lost.
TEST_P(LeaderboardApi, KeepsTheLargestScoresExactAndTheirTiesInArrivalOrder) {
    RunningServer service(GetParam());
    httplib::Client client = service.Client();
    const std::string board = EntriesPath(BoardKey());
    const int largest = 2147483647;
    // Fajar starts at 2147483646 in second place, drops behind as Eka and Gita reach the top
    // score, and on gaining the last point ranks fourth, as the latest to arrive there.
    const std::vector<Exchange> submissions = {
        {"first at the largest score", "POST", board, SubmissionBody("Dewi", largest), 200,
         Standing("Dewi", largest, 1)},
        {"one below it", "POST", board, SubmissionBody("Fajar", largest - 1), 200,
         Standing("Fajar", largest - 1, 2)},
        {"second at the largest score", "POST", board, SubmissionBody("Eka", largest), 200,
         Standing("Eka", largest, 2)},
        {"third at the largest score", "POST", board, SubmissionBody("Gita", largest), 200,
         Standing("Gita", largest, 3)},
        {"the first again keeps the lead", "POST", board, SubmissionBody("Dewi", largest), 200,
         Standing("Dewi", largest, 1)},
        {"raised by one to a tie ranks last of the tie", "POST", board, SubmissionBody("Fajar", largest), 200,
         Standing("Fajar", largest, 4)},
        {"the board", "GET", board, "", 200,
         json::array({Row(1, "Dewi", largest), Row(2, "Eka", largest), Row(3, "Gita", largest),
                      Row(4, "Fajar", largest)})},
    };
    for (const Exchange& exchange : submissions) {
        SCOPED_TRACE(exchange.what);
        EXPECT_EQ(JsonBody(Send(client, exchange)), exchange.reply);
    }
}

TEST_P(LeaderboardApi, LogsOneLinePerRequestEvenForPathsWithLineBreaks) {
    RunningServer service(GetParam());
    httplib::Client client = service.Client();
    // One connection, so one worker answers (and logs) the requests in the order they were sent.
    client.set_keep_alive(true);
    const std::string board = EntriesPath(BoardKey());
    client.Get("/health");
    client.Post(board, SubmissionBody("Budi", 5), "application/json");
    client.Get("/nope");
    client.Get("/x%0A127.0.0.1%20%22GET%20/forged%22%20200%2011");
    service.Stop();
    // The last number is the size of the reply body: {"ok":true} has 11 bytes and {"error":"not
    // found"} has 21. The decoded line feed must appear as the four characters \x0a, or the rest
    // of the path would start a log line of its own; decoded spaces and quotes stay as they are.
    const std::string expected = fmt::format(
        "127.0.0.1 \"GET /health\" 200 11\n"
        "127.0.0.1 \"POST {}\" 200 34\n"
        "127.0.0.1 \"GET /nope\" 404 21\n"
        "127.0.0.1 \"GET /x\\x0a127.0.0.1 \"GET /forged\" 200 11\" 404 21\n",
        board);
    EXPECT_EQ(service.LogText(), expected);
}
