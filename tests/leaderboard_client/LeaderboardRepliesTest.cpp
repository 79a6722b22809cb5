/*
 * Feeds hand-written HTTP replies to the LeaderboardReplies readers and compares what they make of
 * them, with no network or server involved. The table tests list a status, a body and the expected
 * Outcome; ExpectEachRead passes each reply to a lambda that calls one reader and folds its result
 * through Outcome::Of. An Outcome drops the failure's text, so the tests that care about wording
 * call Describe() on the failure itself. Together the cases fix the line between a reply refused
 * as a whole and a board that merely loses a row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Outcome.h"
#include "services/leaderboard/LeaderboardReplies.h"

using namespace services::leaderboard;

using Kind = LeaderboardFailure::Kind;

namespace {

// One row of a table test; `what` takes no part in the comparison and serves to name the case when
// it fails.
struct ReplyCase {
    std::string what;
    HttpReply reply;
    Outcome expected;
};

HttpReply Reply(int status, std::string body) {
    return HttpReply{status, std::move(body)};
}

// The status stays 0 here and Outcome's equality compares it, so a 200 reply with an unusable body
// has to come back as a failure with status 0, not 200.
const Outcome badResponse = Outcome::Failed(Kind::BadResponse);

// Uses EXPECT rather than ASSERT, so one wrong case does not hide those after it. All cases fail
// on the same source line, which is why the scoped trace is needed to tell them apart.
void ExpectEachRead(const std::vector<ReplyCase>& cases,
                    const std::function<Outcome(const HttpReply&)>& read) {
    for (const ReplyCase& replyCase : cases) {
        SCOPED_TRACE(replyCase.what);
        EXPECT_EQ(read(replyCase.reply), replyCase.expected);
    }
}

TEST(LeaderboardReplies, ReadsAStandingOnlyWhenEveryFieldHoldsUp) {
    ExpectEachRead(
        {
            {"the standing", Reply(200, R"({"name":"Budi","score":1500,"rank":2})"),
             Outcome::Entries({{2, "Budi", 1500}})},
            {"fields the game does not use", Reply(200, R"({"name":"Budi","score":1,"rank":1,"since":"x"})"),
             Outcome::Entries({{1, "Budi", 1}})},
            {"refused by the service",
             Reply(400, R"({"error":"name must be 1 to 12 ASCII letters or digits"})"),
             Outcome::Failed(Kind::HttpStatus, 400)},
            {"rate limited", Reply(429, R"({"error":"too many submissions"})"),
             Outcome::Failed(Kind::HttpStatus, 429)},
            {"another name", Reply(200, R"({"name":"Ani","score":1500,"rank":2})"), badResponse},
            {"not JSON", Reply(200, "<html>gateway</html>"), badResponse},
            {"empty body", Reply(200, ""), badResponse},
            {"an array", Reply(200, R"([{"name":"Budi","score":1500,"rank":2}])"), badResponse},
            {"rank missing", Reply(200, R"({"name":"Budi","score":1500})"), badResponse},
            {"rank zero", Reply(200, R"({"name":"Budi","score":1500,"rank":0})"), badResponse},
            {"rank as text", Reply(200, R"({"name":"Budi","score":1500,"rank":"2"})"), badResponse},
            {"score as a float", Reply(200, R"({"name":"Budi","score":1500.0,"rank":2})"), badResponse},
            {"negative score", Reply(200, R"({"name":"Budi","score":-5,"rank":2})"), badResponse},
            {"score past 32 bits", Reply(200, R"({"name":"Budi","score":2147483648,"rank":2})"), badResponse},
            {"score past 64 bits", Reply(200, R"({"name":"Budi","score":18446744073709551616,"rank":2})"),
             badResponse},
            {"name null", Reply(200, R"({"name":null,"score":1500,"rank":2})"), badResponse},
        },
        [](const HttpReply& reply) { return Outcome::Of(LeaderboardReplies::ReadStanding(reply, "Budi")); });
}

// The board is read with a limit of 3. A row with an unusable field is skipped and the others keep
// their own ranks: dropping A for its textual "verified" leaves B at rank 2. Four rows, ranks that
// do not strictly rise, or scores that rise down the board refuse the whole reply. Equal scores
// pass, as Budi and Ani with 1500 show. In the last case ranks 2 and 1 stand on either side of a
// skipped row and are still compared with each other.
TEST(LeaderboardReplies, ReadsABoardsRowsInRankOrderAndLeavesOutTheRowsItCannotShow) {
    ExpectEachRead(
        {
            {"an empty board", Reply(200, "[]"), Outcome::Entries({})},
            {"ranked entries",
             Reply(200, R"([{"rank":1,"name":"Citra","score":2000},{"rank":2,"name":"Budi","score":1500},
                                        {"rank":3,"name":"Ani","score":1500}])"),
             Outcome::Entries({{1, "Citra", 2000}, {2, "Budi", 1500}, {3, "Ani", 1500}})},
            {"service down", Reply(503, ""), Outcome::Failed(Kind::HttpStatus, 503)},
            {"an object", Reply(200, R"({"rank":1,"name":"Citra","score":2000})"), badResponse},
            {"null", Reply(200, "null"), badResponse},
            {"truncated", Reply(200, R"([{"rank":1,"name":"Citra","sco)"), badResponse},
            {"more entries than asked for",
             Reply(200, R"([{"rank":1,"name":"A","score":3},{"rank":2,"name":"B","score":2},
                        {"rank":3,"name":"C","score":1},{"rank":4,"name":"D","score":0}])"),
             badResponse},
            {"ranks out of order",
             Reply(200, R"([{"rank":2,"name":"A","score":3},{"rank":1,"name":"B","score":2}])"), badResponse},
            {"a rank twice",
             Reply(200, R"([{"rank":1,"name":"A","score":3},{"rank":1,"name":"B","score":2}])"), badResponse},
            {"scores rising",
             Reply(200, R"([{"rank":1,"name":"A","score":2},{"rank":2,"name":"B","score":3}])"), badResponse},
            {"markup in a name", Reply(200, R"([{"rank":1,"name":"<color=red>A","score":2}])"),
             Outcome::Entries({})},
            {"empty name", Reply(200, R"([{"rank":1,"name":"","score":2}])"), Outcome::Entries({})},
            {"an entry that is a number", Reply(200, R"([{"rank":1,"name":"A","score":3}, 7])"),
             Outcome::Entries({{1, "A", 3}})},
            {"a good entry then a bad one",
             Reply(200, R"([{"rank":1,"name":"A","score":3},{"rank":2,"name":"B"}])"),
             Outcome::Entries({{1, "A", 3}})},
            {"verified as text",
             Reply(200,
                   R"([{"rank":1,"name":"A","score":3,"verified":"yes"},{"rank":2,"name":"B","score":2}])"),
             Outcome::Entries({{2, "B", 2}})},
            {"the good rows out of order around a bad one",
             Reply(
                 200,
                 R"([{"rank":2,"name":"A","score":3},{"rank":3,"name":"<b>"},{"rank":1,"name":"B","score":2}])"),
             badResponse},
        },
        [](const HttpReply& reply) { return Outcome::Of(LeaderboardReplies::ReadBoard(reply, 3)); });
}

// Ten rows as a board of ten comes, the fourth with markup in its name: nine are shown, in order, each
// with the mark the service gave it.
TEST(LeaderboardReplies, ShowsTheNineGoodRowsOfTenWithTheirVerifiedMarks) {
    std::string body = "[";
    std::vector<LeaderboardEntry> expected;
    for (int rank = 1; rank <= 10; ++rank) {
        const std::string name = rank == 4 ? "<color=red>Evil" : "Player" + std::to_string(rank);
        // Scores fall from 999 at rank 1 to 990 at rank 10, so the board meets the rule that
        // scores must not rise and the name at rank 4 is the sole thing to object to.
        const int score = 1000 - rank;
        const bool verified = rank % 2 == 1;
        // The std::string in the second operand makes the whole chain a string concatenation; the
        // first operand alone is a plain character pointer. The first row comes out as
        // {"rank":1,"name":"Player1","score":999,"verified":true}.
        body += (rank > 1 ? "," : "") + std::string(R"({"rank":)") + std::to_string(rank) + R"(,"name":")" +
                name + R"(","score":)" + std::to_string(score) + R"(,"verified":)" +
                (verified ? "true" : "false") + "}";
        if (rank != 4) {
            // The rank goes in unchanged, so the expected list runs 1, 2, 3, 5 and on to 10: a
            // skipped row leaves a gap and nothing is renumbered.
            expected.push_back({rank, name, score, verified});
        }
    }
    body += "]";
    EXPECT_EQ(Outcome::Of(LeaderboardReplies::ReadBoard(Reply(200, body), 10)), Outcome::Entries(expected));
}

TEST(LeaderboardReplies, HandsAReplayOverAsItsBytes) {
    // The explicit length of 8 is needed because the data holds zero bytes; without it the string
    // would end at the first one, after 5 bytes.
    const std::string bytes("JLRP\x02\x00\x00\xff", 8);
    const ReplayResult replay = LeaderboardReplies::ReadReplay(Reply(200, bytes));
    // ASSERT stops the test here, since the next line reads a value that exists only on success.
    ASSERT_TRUE(replay.Ok());
    EXPECT_EQ(replay.value(), ReplayBytes(bytes.begin(), bytes.end()));
    const ReplayResult none = LeaderboardReplies::ReadReplay(Reply(404, R"({"error":"no replay"})"));
    ASSERT_FALSE(none.Ok());
    EXPECT_EQ(none.failure().Describe(), "HTTP 404: no replay");
    // An empty body with status 200 counts as a bad response rather than as a replay of no bytes.
    EXPECT_EQ(LeaderboardReplies::ReadReplay(Reply(200, "")).failure().kind, Kind::BadResponse);
}

// Reachability carries no data, so success appears as an Outcome with no entries. The body must
// hold the JSON boolean true under "ok"; the text "true" is not enough, and neither is a 200 page
// from some other server.
TEST(LeaderboardReplies, CountsTheServiceReachableOnlyWhenItSaysOk) {
    ExpectEachRead(
        {
            {"healthy", Reply(200, R"({"ok":true})"), Outcome::Entries({})},
            {"not ok", Reply(200, R"({"ok":false})"), badResponse},
            {"ok as text", Reply(200, R"({"ok":"true"})"), badResponse},
            {"no ok", Reply(200, "{}"), badResponse},
            {"a page from something else", Reply(200, "<html>welcome</html>"), badResponse},
            {"not found", Reply(404, R"({"error":"not found"})"), Outcome::Failed(Kind::HttpStatus, 404)},
        },
        [](const HttpReply& reply) { return Outcome::Of(LeaderboardReplies::ReadHealth(reply)); });
}

// The service's error text is appended when the body is JSON that has one. A body such as "Bad
// Gateway" leaves the status alone in the description.
TEST(LeaderboardReplies, KeepsTheServiceErrorTextForTheLog) {
    const auto refused = LeaderboardReplies::ReadHealth({400, R"({"error":"bad key"})"});
    EXPECT_EQ(refused.failure().Describe(), "HTTP 400: bad key");
    const auto plain = LeaderboardReplies::ReadHealth({502, "Bad Gateway"});
    EXPECT_EQ(plain.failure().Describe(), "HTTP 502");
    // The name matches the one asked for and the rank is valid, so the missing score is what the
    // message has to report.
    const auto malformed = LeaderboardReplies::ReadStanding({200, R"({"rank":1,"name":"A"})"}, "A");
    EXPECT_EQ(malformed.failure().Describe(), "bad response: field \"score\" is missing");
}

}  // namespace
