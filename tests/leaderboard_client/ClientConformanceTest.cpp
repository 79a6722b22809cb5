/*
 * Plays one fixed conversation with a leaderboard against the HTTP client, backed by a local
 * service, and against the scripted client, and expects equal answers from both. Each step wraps
 * one client call as a Request that passes its result on as an Outcome, which gives uploads,
 * fetches and health checks a common type to compare. Steps run one at a time and the client is
 * polled until the answer is in, because later expectations build on earlier uploads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LocalService.h"
#include "Outcome.h"
#include "TestSupport.h"
#include "services/leaderboard/HttpLeaderboardClient.h"
#include "services/leaderboard/ScriptedLeaderboardClient.h"

using namespace services::leaderboard;

using Kind = LeaderboardFailure::Kind;

namespace {

using Request = std::function<void(LeaderboardClient&, std::function<void(Outcome)>)>;

struct Step {
    std::string what;
    Request request;
    Outcome expected;
};

Request Upload(const std::string& key, const std::string& name, int score) {
    // Copies key, name and score, since the request runs after this function has returned.
    return [=](LeaderboardClient& client, std::function<void(Outcome)> answer) {
        client.UploadEntry(key, name, score, [answer](const UploadResult& r) { answer(Outcome::Of(r)); });
    };
}

Request Fetch(const std::string& key, int limit) {
    return [=](LeaderboardClient& client, std::function<void(Outcome)> answer) {
        client.FetchEntries(key, limit, [answer](const FetchResult& r) { answer(Outcome::Of(r)); });
    };
}

Request Reach() {
    return [](LeaderboardClient& client, std::function<void(Outcome)> answer) {
        // A reachability result carries no list, so a success is expected as empty entries.
        client.TestReachability([answer](const ReachabilityResult& r) { answer(Outcome::Of(r)); });
    };
}

Outcome Standing(int rank, const std::string& name, int score) {
    // A successful upload answers with the player's own row, so it compares as a list of one.
    return Outcome::Entries({{rank, name, score}});
}

const int all = LeaderboardClient::maxFetchLimit;

// One conversation in order: each answer depends on the uploads before it.
std::vector<Step> Conversation() {
    // Worked through: Budi and Ani tie at 1500 in order of arrival, Citra leads with 2000, and
    // Budi's 900 leaves the 1500 standing in second place. Ani's 2000 then ties with Citra and
    // lands second, which pushes Budi to third and budi, with 10, to fourth.
    const std::string board = BoardKey('1');
    // Bad names and scores expect a 400 status; bad keys and limits expect InvalidRequest with no
    // status. The key with a path in it has 12 + 52 = 64 characters, the same length as the key in
    // capitals, so its length cannot be the reason it is refused.
    return {
        {"the service answers", Reach(), Outcome::Entries({})},
        {"a new board is empty", Fetch(board, all), Outcome::Entries({})},
        {"first entry leads", Upload(board, "Budi", 1500), Standing(1, "Budi", 1500)},
        {"an equal score ranks after who got there first", Upload(board, "Ani", 1500),
         Standing(2, "Ani", 1500)},
        {"a better score takes the lead", Upload(board, "Citra", 2000), Standing(1, "Citra", 2000)},
        {"a lower score keeps the best", Upload(board, "Budi", 900), Standing(2, "Budi", 1500)},
        {"ranked list, best first", Fetch(board, all),
         Outcome::Entries({{1, "Citra", 2000}, {2, "Budi", 1500}, {3, "Ani", 1500}})},
        {"limit cuts the list", Fetch(board, 2), Outcome::Entries({{1, "Citra", 2000}, {2, "Budi", 1500}})},
        {"improving to a tie ranks after the holder", Upload(board, "Ani", 2000), Standing(2, "Ani", 2000)},
        {"letter case makes another name", Upload(board, "budi", 10), Standing(4, "budi", 10)},
        {"boards are separate", Fetch(BoardKey('2'), all), Outcome::Entries({})},
        {"empty name", Upload(board, "", 5), Outcome::Failed(Kind::HttpStatus, 400)},
        {"thirteen characters", Upload(board, "ABCDEFGHIJKLM", 5), Outcome::Failed(Kind::HttpStatus, 400)},
        {"markup in a name", Upload(board, "<b>Budi</b>", 5), Outcome::Failed(Kind::HttpStatus, 400)},
        {"not UTF-8", Upload(board, "Bud\xff", 5), Outcome::Failed(Kind::HttpStatus, 400)},
        {"negative score", Upload(board, "Dewi", -1), Outcome::Failed(Kind::HttpStatus, 400)},
        {"key too short", Upload("abc", "Dewi", 5), Outcome::Failed(Kind::InvalidRequest)},
        {"key in capitals", Fetch(std::string(64, 'A'), all), Outcome::Failed(Kind::InvalidRequest)},
        {"key with a path in it", Fetch("../../health" + std::string(52, 'a'), all),
         Outcome::Failed(Kind::InvalidRequest)},
        {"limit of zero", Fetch(board, 0), Outcome::Failed(Kind::InvalidRequest)},
        {"limit over the most", Fetch(board, all + 1), Outcome::Failed(Kind::InvalidRequest)},
        {"refused uploads wrote nothing", Fetch(board, all),
         Outcome::Entries({{1, "Citra", 2000}, {2, "Ani", 2000}, {3, "Budi", 1500}, {4, "budi", 10}})},
        {"the largest score", Upload(board, "Eka", 2147483647), Standing(1, "Eka", 2147483647)},
        {"a score of zero", Upload(board, "Fajar", 0), Standing(6, "Fajar", 0)},
    };
}

// The game's tests use the scripted client in place of the real one, so both must answer alike.
class ClientConformance : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "http") {
            service.emplace();
            HttpLeaderboardSettings settings;
            settings.baseUrl = service->Url();
            client = std::make_unique<HttpLeaderboardClient>(settings);
        } else {
            client = std::make_unique<ScriptedLeaderboardClient>();
        }
    }

    // Declared before client and so destroyed after it: the client never outlives the service it
    // talks to.
    std::optional<LocalService> service;
    std::unique_ptr<LeaderboardClient> client;
};

TEST_P(ClientConformance, AnswersTheConversationOfTheMenu) {
    for (const Step& step : Conversation()) {
        SCOPED_TRACE(step.what);
        std::optional<Outcome> answer;
        step.request(*client, [&](Outcome outcome) { answer = std::move(outcome); });
        // Without an answer the test stops here, before *answer would read an empty optional.
        ASSERT_TRUE(PollUntil(*client, [&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, step.expected);
    }
}

// The strings serve twice: SetUp picks the client by them, and they name the tests.
INSTANTIATE_TEST_SUITE_P(Clients, ClientConformance, testing::Values("http", "scripted"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
