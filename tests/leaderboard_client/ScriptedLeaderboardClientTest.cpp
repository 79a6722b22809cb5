/*
 * Checks the scripted client that stands in for the real service: requests wait inside it and
 * their callbacks run from Poll(), after a set latency, with success, a set failure or no answer
 * at all. Callbacks store an Outcome in a local variable, which the test inspects between polls.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Outcome.h"
#include "TestSupport.h"
#include "engine/core/LogCapture.h"
#include "services/leaderboard/ScriptedLeaderboardClient.h"

using namespace services::leaderboard;

using Kind = LeaderboardFailure::Kind;
using Operation = LeaderboardClient::Operation;

namespace {

// The Poll (counted from 1) in which the callback ran; nothing when it never did.
int PollThatAnswers(ScriptedLeaderboardClient& client,
                    const std::function<void(std::optional<Outcome>&)>& request, int polls = 10) {
    std::optional<Outcome> answer;
    // The request is made before the first Poll, so an answer in poll 1 means no extra waiting. 0
    // stands for no answer within `polls`, which cannot be mistaken for a poll number.
    request(answer);
    for (int poll = 1; poll <= polls; ++poll) {
        client.Poll();
        if (answer) {
            return poll;
        }
    }
    return 0;
}

TEST(ScriptedLeaderboardClient, AnswersAfterTheChosenNumberOfFrames) {
    for (const int latency : {0, 1, 4}) {
        SCOPED_TRACE(latency);
        ScriptedLeaderboardClient client;
        // The three values are the latency in polls, the failure to report if there is one, and
        // whether an answer comes at all.
        client.SetBehaviourForAll({latency, std::nullopt, true});
        const auto reach = [&](std::optional<Outcome>& answer) {
            client.TestReachability([&](const ReachabilityResult& r) { answer = Outcome::Of(r); });
        };
        const auto fetch = [&](std::optional<Outcome>& answer) {
            client.FetchEntries(BoardKey(), 5, [&](const FetchResult& r) { answer = Outcome::Of(r); });
        };
        // Latency 0 still takes one Poll, as a request does not answer from within the call that
        // makes it; latency 4 answers in the fifth.
        EXPECT_EQ(PollThatAnswers(client, reach), latency + 1);
        EXPECT_EQ(PollThatAnswers(client, fetch), latency + 1);
    }
}

TEST(ScriptedLeaderboardClient, AFailingOperationChangesNothingAndIsLogged) {
    ScriptedLeaderboardClient client;
    client.AddEntry(BoardKey(), "Citra", 2000);
    client.SetBehaviour(Operation::Upload, {0, LeaderboardFailure{Kind::Unreachable, 0, ""}, true});
    // The capture has to exist before the Poll that delivers the failure, or the log line would be
    // missed.
    engine::LogCapture log;
    std::vector<Outcome> outcomes;

    client.UploadEntry(BoardKey(), "Budi", 5000,
                       [&](const UploadResult& r) { outcomes.push_back(Outcome::Of(r)); });
    client.FetchEntries(BoardKey(), 5, [&](const FetchResult& r) { outcomes.push_back(Outcome::Of(r)); });
    client.Poll();

    // Both answers arrive in one Poll, in the order of the requests. The fetch shows Citra alone,
    // so the failed upload of 5000 left no entry.
    EXPECT_EQ(outcomes, (std::vector<Outcome>{Outcome::Failed(Kind::Unreachable),
                                              Outcome::Entries({{1, "Citra", 2000}})}));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Leaderboard upload failed: service unreachable"));
}

TEST(ScriptedLeaderboardClient, ASilentServiceNeverAnswers) {
    ScriptedLeaderboardClient client;
    client.SetBehaviour(Operation::Upload, {0, std::nullopt, false});
    int ran = 0;

    client.UploadEntry(BoardKey(), "Budi", 10, [&](const UploadResult&) { ++ran; });
    for (int frame = 0; frame < 100; ++frame) {
        client.Poll();
    }

    EXPECT_EQ(ran, 0);
    // The request stays counted as waiting after 100 polls, and its entry has not reached the
    // board.
    EXPECT_EQ(client.WaitingCount(), 1);
    EXPECT_EQ(client.RequestCount(Operation::Upload), 1);
    EXPECT_TRUE(client.Entries(BoardKey()).empty());
}

TEST(ScriptedLeaderboardClient, KeepsTheBehaviourARequestWasMadeUnder) {
    ScriptedLeaderboardClient client;
    std::optional<Outcome> answer;

    client.TestReachability([&](const ReachabilityResult& r) { answer = Outcome::Of(r); });
    // Had the pending request picked up this change, one Poll would leave `answer` empty, because
    // latency 3 answers in the fourth.
    client.SetBehaviour(Operation::Reachability, {3, LeaderboardFailure{Kind::Timeout, 0, ""}, true});
    client.Poll();

    EXPECT_EQ(answer, Outcome::Entries({}));
}

// The menu's cycle: the upload's callback asks for the board, which comes a frame later.
TEST(ScriptedLeaderboardClient, AnswersRequestsMadeInCallbacksInALaterPoll) {
    ScriptedLeaderboardClient client;
    std::optional<Outcome> board;
    client.UploadEntry(BoardKey(), "Budi", 1500, [&](const UploadResult&) {
        client.FetchEntries(BoardKey(), 5, [&](const FetchResult& r) { board = Outcome::Of(r); });
    });

    // The first Poll runs the upload's callback alone. The fetch made inside it waits for the next
    // one, and by then the uploaded score is on the board.
    EXPECT_EQ(client.Poll(), 1);
    EXPECT_FALSE(board.has_value());
    EXPECT_EQ(client.Poll(), 1);
    EXPECT_EQ(board, Outcome::Entries({{1, "Budi", 1500}}));
    EXPECT_EQ(client.RequestCount(Operation::Upload), 1);
    EXPECT_EQ(client.RequestCount(Operation::Fetch), 1);
}

TEST(ScriptedLeaderboardClient, SeedsBoardsOnlyWithEntriesTheServiceWouldTake) {
    ScriptedLeaderboardClient client;
    client.AddEntry(BoardKey(), "Ani", 700);
    client.AddEntry(BoardKey(), "Budi", 900);
    // A lower score does not replace a better one: Ani keeps 700 and there is no second row for
    // her.
    client.AddEntry(BoardKey(), "Ani", 100);

    EXPECT_EQ(client.Entries(BoardKey()), (std::vector<LeaderboardEntry>{{1, "Budi", 900}, {2, "Ani", 700}}));
    // This name has 13 characters and contains spaces. Along with the bad key and the negative
    // score it throws, and the size check at the end shows that none of the three left an entry
    // behind.
    EXPECT_THROW(client.AddEntry(BoardKey(), "Too Long Name", 1), std::invalid_argument);
    EXPECT_THROW(client.AddEntry("KEY", "Budi", 1), std::invalid_argument);
    EXPECT_THROW(client.AddEntry(BoardKey(), "Budi", -1), std::invalid_argument);
    EXPECT_EQ(client.Entries(BoardKey()).size(), 2u);
}

}  // namespace
