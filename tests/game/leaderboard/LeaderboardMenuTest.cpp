/*
 * Runs the menu against a scripted leaderboard client and checks the chain of requests it makes.
 * One second after the start the saved best score is uploaded; once that is answered, well or
 * badly, the board is fetched and reachability tested, and a second after the answers either the
 * rows or the failure text are on show. Tests script the board and store the player before Launch,
 * because the menu starts this chain by itself, and then advance the clock in frames or seconds.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "LeaderboardMenuFixture.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/LeaderboardConnection.h"
#include "game/menu/CanvasMenuManager.h"
#include "services/leaderboard/EntryRules.h"

using services::leaderboard::EntryRules;
using services::leaderboard::LeaderboardEntry;
using services::leaderboard::LeaderboardFailure;
using services::leaderboard::ScriptedLeaderboardClient;
using Kind = LeaderboardFailure::Kind;
using Operation = services::leaderboard::LeaderboardClient::Operation;

namespace {

using LeaderboardMenu = LeaderboardMenuFixture;

const std::string loadingText(CanvasMenuManager::textRankingLoading);
const std::string unreachableText(CanvasMenuManager::textRankingUnreachable);

// A service slower than any wait of these tests.
constexpr ScriptedLeaderboardClient::Behaviour stalled{1000000, std::nullopt, true};

// A behaviour holds the delay before the answer, the failure to answer with, if any, and whether
// an answer comes at all. This one fails without delay.
ScriptedLeaderboardClient::Behaviour Failing(LeaderboardFailure failure) {
    return {0, std::move(failure), true};
}

// The rows as the scene builds them: "1. -" to "8. -", and "-".
std::vector<std::string> DesignedNames() {
    std::vector<std::string> names;
    for (int rank = 1; rank <= 8; ++rank) {
        names.push_back(fmt::format("{}. -", rank));
    }
    return names;
}

std::vector<std::string> DesignedScores() {
    return std::vector<std::string>(8, "-");
}

TEST_F(LeaderboardMenu, PublishesTheSavedBestScoreUnderTheStoredNameOneSecondAfterStart) {
    StorePlayer("Budi2024", 1500);
    Launch();
    const float started = engine::Time::timeSinceLevelLoad;
    // Stops three frames short of the expected upload to show that nothing is sent early; the five
    // seconds after it would reveal a second upload.
    Frames(publishFrames - 3);
    EXPECT_TRUE(board.uploads.empty()) << "too early";
    Seconds(5.0f);

    // Must be an ASSERT, since the lines below read uploads[0].
    ASSERT_EQ(board.uploads.size(), 1u) << "one upload per menu start";
    // The clocks add frames of 1/60 s in floats, so the second may end one frame late.
    const float delay = board.uploads[0].sceneTime - started;
    EXPECT_GE(delay, 1.0f - 1e-4f);
    EXPECT_LE(delay, 1.0f + frameSeconds + 1e-4f);
    EXPECT_EQ(board.uploads[0].name, "Budi2024");
    EXPECT_EQ(board.uploads[0].score, 1500);
    EXPECT_EQ(board.Entries(BoardKey()), (std::vector<LeaderboardEntry>{{1, "Budi2024", 1500}}));
}

// No player is stored, so the menu has to make up a name. The label, the upload and the board must
// all carry that same name, with a score of 0.
TEST_F(LeaderboardMenu, FirstLaunchPublishesTheGeneratedNameWhichTheServiceAccepts) {
    Launch();
    Seconds(1.5f);
    ASSERT_EQ(board.uploads.size(), 1u);
    const std::string name = Menu().textUserId->text;
    EXPECT_EQ(board.uploads[0].name, name);
    EXPECT_EQ(name.size(), 12u);
    EXPECT_TRUE(EntryRules::IsUserName(name)) << name;
    EXPECT_EQ(board.Entries(BoardKey()), (std::vector<LeaderboardEntry>{{1, name, 0}}));
}

TEST_F(LeaderboardMenu, TheRowsAppearOneSecondAfterTheServiceAnswers) {
    StorePlayer("Budi", 5000);
    // The delay keeps requests open for a few frames, so the loading state can be observed between
    // publishing and the rows.
    board.SetBehaviourForAll({10, std::nullopt, true});
    Launch();
    EXPECT_TRUE(RowsShown()) << "the rows as designed until the score is published";
    Frames(publishFrames);
    ASSERT_EQ(board.uploads.size(), 1u);
    EXPECT_FALSE(RowsShown());
    EXPECT_TRUE(PlaceholderShown());
    EXPECT_EQ(StatusLabel().text, loadingText);

    // Both conditions are needed: nothing may be waiting simply because the reachability test has
    // not been sent yet.
    while (board.RequestCount(Operation::Reachability) == 0 || board.WaitingCount() > 0) {
        Frames(1);
    }
    // The rows are filled as soon as the answers are in, while they are still hidden.
    EXPECT_EQ(RowNames()[0], "1. Budi");
    // Brackets the one-second wait: still hidden five frames before it ends, shown one frame after
    // it.
    Frames(publishFrames - 5);
    EXPECT_FALSE(RowsShown());
    EXPECT_TRUE(PlaceholderShown());
    Frames(6);
    EXPECT_TRUE(RowsShown());
    EXPECT_FALSE(PlaceholderShown());
}

struct BoardCase {
    const char* name;
    // Entries on the board besides the player "Budi" with a best score of 5000.
    std::vector<std::pair<std::string, int>> others;
    std::vector<std::string> names;
    std::vector<std::string> scores;
    // Row indices from 0, so 1 means the row whose name begins with "2.".
    std::vector<int> coloured;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of the
// struct's raw bytes.
void PrintTo(const BoardCase& board, std::ostream* out) {
    *out << board.name;
}

class LeaderboardRows : public LeaderboardMenuFixture, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(LeaderboardRows, FillBestFirstAndColourThePlayersRow) {
    for (const auto& [name, score] : GetParam().others) {
        board.AddEntry(BoardKey(), name, score);
    }
    StorePlayer("Budi", 5000);
    Launch();
    // Covers the second before the upload and the second before the rows appear, with one to
    // spare.
    Seconds(3.0f);

    EXPECT_EQ(RowNames(), GetParam().names);
    EXPECT_EQ(RowScores(), GetParam().scores);
    EXPECT_EQ(ColouredRows(), GetParam().coloured);
    EXPECT_TRUE(RowsShown());
    EXPECT_FALSE(PlaceholderShown());
}

// The board may hold more entries than the eight rows, or fewer, in which case the rest keep their
// dashes. Names are case sensitive: "budi" with 4000 has its own row below "Budi" and is not
// coloured. In the last case the board already has Budi at 8000, so publishing 5000 neither lowers
// that score nor adds a second entry.
INSTANTIATE_TEST_SUITE_P(
    Boards, LeaderboardRows,
    ::testing::Values(BoardCase{"twelveEntriesFillEveryRow",
                                LeaderboardMenuFixture::CrowdedBoard(),
                                LeaderboardMenuFixture::CrowdedBoardNames(),
                                LeaderboardMenuFixture::CrowdedBoardScores(),
                                {LeaderboardMenuFixture::crowdedBoardPlayerRow}},
                      BoardCase{"threeEntriesLeaveTheOtherRowsAsDesigned",
                                {{"Adi", 9000}, {"budi", 4000}},
                                {"1. Adi", "2. Budi", "3. budi", "4. -", "5. -", "6. -", "7. -", "8. -"},
                                {"Rp.9.00Rb", "Rp.5.00Rb", "Rp.4.00Rb", "-", "-", "-", "-", "-"},
                                {1}},
                      BoardCase{"aBestScoreStaysWhenALowerOneIsPublished",
                                {{"Budi", 8000}, {"Adi", 6000}},
                                {"1. Budi", "2. Adi", "3. -", "4. -", "5. -", "6. -", "7. -", "8. -"},
                                {"Rp.8.00Rb", "Rp.6.00Rb", "-", "-", "-", "-", "-", "-"},
                                {0}}),
    [](const ::testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.name); });

struct UnreachableCase {
    const char* name;
    // How the service answers the reachability test; nothing: no client is installed at all.
    std::optional<LeaderboardFailure> failure;
};

void PrintTo(const UnreachableCase& failure, std::ostream* out) {
    *out << failure.name;
}

class LeaderboardUnreachable : public LeaderboardMenuFixture,
                               public ::testing::WithParamInterface<UnreachableCase> {};

// The board has an entry to show, and with a client installed only the reachability test fails.
// The rows must stay hidden all the same.
TEST_P(LeaderboardUnreachable, ShowsTheFailureTextAndNeverTheRows) {
    board.AddEntry(BoardKey(), "Adi", 9000);
    if (GetParam().failure) {
        board.SetBehaviour(Operation::Reachability, Failing(*GetParam().failure));
    } else {
        // Has to happen before Launch, so that the menu starts without a client.
        LeaderboardConnection::SetCurrent(nullptr);
    }
    StorePlayer("Budi", 5000);
    Launch();
    Seconds(5.0f);

    EXPECT_EQ(StatusLabel().text, unreachableText);
    EXPECT_TRUE(PlaceholderShown());
    EXPECT_FALSE(RowsShown());
}

// Every kind of failure leads to the same text, even an answer from a host that responds with a
// 503 or with something other than JSON.
INSTANTIATE_TEST_SUITE_P(
    Failures, LeaderboardUnreachable,
    ::testing::Values(UnreachableCase{"refused", LeaderboardFailure{Kind::Unreachable, 0, "refused"}},
                      UnreachableCase{"timedOut", LeaderboardFailure{Kind::Timeout, 0, "read timeout"}},
                      UnreachableCase{"serverError", LeaderboardFailure{Kind::HttpStatus, 503, "down"}},
                      UnreachableCase{"notTheService", LeaderboardFailure{Kind::BadResponse, 0, "not JSON"}},
                      UnreachableCase{"noClient", std::nullopt}),
    [](const ::testing::TestParamInfo<UnreachableCase>& info) { return std::string(info.param.name); });

// Budi's score never reached the board, so only Adi is listed and the second row keeps its dash.
TEST_F(LeaderboardMenu, AFailedUploadStillFetchesAndShowsTheBoard) {
    board.AddEntry(BoardKey(), "Adi", 9000);
    board.SetBehaviour(Operation::Upload, Failing({Kind::HttpStatus, 429, "too many writes"}));
    StorePlayer("Budi", 5000);
    Launch();
    Seconds(3.0f);

    EXPECT_EQ(RowNames()[0], "1. Adi");
    EXPECT_EQ(RowNames()[1], "2. -");
    EXPECT_TRUE(RowsShown());
    EXPECT_TRUE(log.Contains("Leaderboard upload failed: HTTP 429: too many writes"));
}

// The service is reachable here, so the rows are revealed, only without entries. The status label
// keeps its loading text, because the failure text belongs to the reachability test.
TEST_F(LeaderboardMenu, AFailedFetchRevealsTheRowsAsDesigned) {
    board.SetBehaviour(Operation::Fetch, Failing({Kind::BadResponse, 0, "not JSON"}));
    StorePlayer("Budi", 5000);
    Launch();
    Seconds(3.0f);

    EXPECT_EQ(RowNames(), DesignedNames());
    EXPECT_EQ(RowScores(), DesignedScores());
    EXPECT_TRUE(ColouredRows().empty());
    EXPECT_TRUE(RowsShown());
    EXPECT_EQ(StatusLabel().text, loadingText);
}

// The later requests wait for the upload's answer and not for a clock, so ten seconds without one
// start neither.
TEST_F(LeaderboardMenu, AnUploadThatNeverEndsLeavesThePlaceholderAndFetchesNothing) {
    board.SetBehaviour(Operation::Upload, {0, std::nullopt, false});
    Launch();
    Seconds(10.0f);

    EXPECT_EQ(board.RequestCount(Operation::Upload), 1);
    EXPECT_EQ(board.RequestCount(Operation::Fetch), 0);
    EXPECT_EQ(board.RequestCount(Operation::Reachability), 0);
    EXPECT_TRUE(PlaceholderShown());
    EXPECT_FALSE(RowsShown());
    EXPECT_EQ(StatusLabel().text, loadingText);
}

// Names and scores from the network are shown as typed: a name made of markup stays markup on screen.
TEST_F(LeaderboardMenu, MarkupInAFetchedNameIsShownAsTyped) {
    board.forgedBoard =
        std::vector<LeaderboardEntry>{{1, "<color=red>Budi</color>", 100}, {2, "<b>Adi<br>", 50}};
    StorePlayer("Budi", 5000);
    Launch();
    Seconds(3.0f);

    EXPECT_EQ(RowNames()[0], "1. <color=red>Budi</color>");
    EXPECT_EQ(RowNames()[1], "2. <b>Adi<br>");
    // The whole markup string is compared with the player's name, so a row that merely displays
    // "Budi" inside tags is not taken for the player's.
    EXPECT_TRUE(ColouredRows().empty());
    for (const engine::Text* label : Menu().listTextUserId) {
        EXPECT_FALSE(label->richText) << label->text;
    }
    for (const engine::Text* label : Menu().listTextScore) {
        EXPECT_FALSE(label->richText) << label->text;
    }
    EXPECT_FALSE(Menu().textUserId->richText);
}

TEST_F(LeaderboardMenu, AnUploadAnsweredAfterTheMenuIsLeftReachesNobody) {
    board.AddEntry(BoardKey(), "Adi", 9000);
    board.SetBehaviour(Operation::Upload, {240, std::nullopt, true});
    StorePlayer("Budi", 5000);
    Launch();
    // One frame past publishing, so the upload is sent but still unanswered when the menu is left.
    Frames(publishFrames + 1);
    ASSERT_EQ(board.uploads.size(), 1u);

    Menu().PressLoadNextScene();
    ASSERT_TRUE(RunUntilScene("Riding"));
    Seconds(5.0f);

    EXPECT_EQ(board.WaitingCount(), 0) << "the upload has been answered";
    EXPECT_EQ(board.RequestCount(Operation::Fetch), 0) << "no menu was left to fetch the board";
    EXPECT_EQ(ActiveScene(), "Riding");
}

TEST_F(LeaderboardMenu, AnswersForAReloadedMenuNeverReachItsSuccessor) {
    board.AddEntry(BoardKey(), "Adi", 9000);
    board.SetBehaviour(Operation::Fetch, {120, std::nullopt, true});
    board.SetBehaviour(Operation::Reachability, {120, std::nullopt, true});
    StorePlayer("Budi", 5000);
    Launch();
    // Leaves the menu only once both of its delayed requests are under way.
    while (board.RequestCount(Operation::Reachability) == 0) {
        Frames(1);
    }
    // The next menu's own requests are never answered, so only the old ones can touch it.
    board.SetBehaviourForAll(stalled);
    // The reference turns false when the old menu is destroyed, where a plain pointer would
    // dangle. The loop waits for that and for the new menu to register, so that later checks look
    // at the successor.
    const engine::ObjectRef<CanvasMenuManager> first(&Menu());
    Menu().PressLoadCurrentScene();
    while (first || !CanvasMenuManager::Ins()) {
        Frames(1);
    }
    // Long enough for the old menu's answers to arrive and for a further second in which they
    // could have revealed rows.
    Seconds(4.0f);

    EXPECT_EQ(board.RequestCount(Operation::Upload), 2) << "the new menu published again";
    // This one fetch came from the first menu; the second is still held up at its upload.
    EXPECT_EQ(board.RequestCount(Operation::Fetch), 1);
    EXPECT_EQ(board.WaitingCount(), 1) << "only the new menu's upload is still waiting";
    EXPECT_EQ(RowNames(), DesignedNames());
    EXPECT_FALSE(RowsShown());
    EXPECT_TRUE(PlaceholderShown());
}

}  // namespace
