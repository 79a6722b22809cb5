/*
 * Runs the menu's ranking panel, the kept best run and the watching of replays against `board`, a
 * leaderboard whose uploads and requests the tests inspect. RunReaching builds the replays that
 * are kept on disk, listed on the board or asked to be watched. A replay to watch travels as one
 * pending request, put in by the row's button or by Request and collected by TakeRequest or a
 * running GameRuns. That request, the served flag and the saved preferences are shared by the
 * whole program, so what a test stores before Launch decides what the menu shows. The last test
 * leaves replays aside and measures the rows.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "LeaderboardMenuFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/leaderboard/MenuRanking.h"
#include "game/menu/CanvasMenuManager.h"
#include "game/replay/BestRunReplay.h"
#include "game/replay/BuildId.h"
#include "game/replay/GameRuns.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayWatch.h"
#include "game/replay/ReplayWatcher.h"
#include "game/savedata/SaveDataString.h"

using services::leaderboard::LeaderboardEntry;
using services::leaderboard::ReplayBytes;
using Operation = services::leaderboard::LeaderboardClient::Operation;

namespace {

// A short run of this build that reached `money`.
Replay RunReaching(int money, std::string buildId = BuildId::Current()) {
    Replay run;
    run.buildId = std::move(buildId);
    run.seed = 11;
    // Ninety frames of 1/60 second make a run of 1.5 seconds.
    run.frames.assign(90, ReplayFrame{1.0f / 60.0f, {}});
    // Everything but the money and the build is fixed, so two calls with the same arguments encode
    // to the same bytes. KeepsOnlyTheRunThatSetTheSavedBestScore relies on that when it compares
    // encodings.
    run.result = {2, money, 1, 90, true, 0x1234};
    return run;
}

// Binary mode keeps every byte as it is on disk. A file that cannot be opened gives an empty
// result, not an error.
ReplayBytes FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return ReplayBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RankingWatch : public LeaderboardMenuFixture {
protected:
    void TearDown() override {
        // Called only to discard a request that a test left pending, so that the next test does
        // not find it.
        ReplayWatch::TakeRequest();
        ReplayWatch::SetServed(false);
        LeaderboardMenuFixture::TearDown();
    }

    // Rows count from zero, so row 0 is rank 1. The child must exist, because the result of
    // FindChild is used without a check.
    engine::SceneObject& RowChild(int row, std::string_view name) const {
        return *Menu().UserRankParent[static_cast<std::size_t>(row)]->FindChild(name);
    }
    // The row shows its verified mark and its watch button whenever the ranking is open.
    bool RowVerified(int row) const {
        // Both flags are the objects' own, so the answer does not depend on the panel around them
        // being open. BestRunPublish relies on this, as it asks without opening the ranking. A row
        // with only one of the two counts as not verified.
        return RowChild(row, CanvasMenuManager::rowVerifiedMark).activeSelf() &&
               RowChild(row, CanvasMenuManager::rowWatchButton).activeSelf();
    }
    // The fetch starts with the tap and shows a loading text first; the three seconds let it
    // finish, so callers can read the rows at once.
    void OpenRanking() {
        Tap("Button Ranking");
        Seconds(3.0f);
    }
    const std::string& Notice() const { return Menu().textRankingNotice->text; }
};

struct PublishCase {
    const char* what;
    // What is kept beside the saved data as the best run before the menu starts, if anything.
    std::optional<Replay> bestRun;
    // Needs a bestRun: the test shortens the saved file, and resize_file throws when there is no
    // file.
    bool damaged;
    // Drives three expectations: the uploaded bytes, the last field of the board's entry, and the
    // mark and button on the player's row.
    bool sendsTheRun;
};

// GoogleTest finds this by the namespace of its argument, so it must stay beside PublishCase.
// Without it a failure would print the parameter's raw bytes.
void PrintTo(const PublishCase& publish, std::ostream* out) {
    *out << publish.what;
}

class BestRunPublish : public RankingWatch, public ::testing::WithParamInterface<PublishCase> {};

// The saved best score is 1500: only the kept run that reached exactly that goes with it.
TEST_P(BestRunPublish, SendsTheReplayOfTheRunThatReachedTheBestScore) {
    const PublishCase& publish = GetParam();
    StorePlayer("Budi", 1500);
    if (publish.bestRun) {
        std::string error;
        ASSERT_TRUE(ReplayFile::Save(*publish.bestRun, BestRunReplay::File(), error)) << error;
    }
    if (publish.damaged) {
        std::filesystem::resize_file(BestRunReplay::File(), 40);
    }
    // Read before Launch, so the upload is compared with the file as the menu found it.
    const ReplayBytes kept = publish.bestRun ? FileBytes(BestRunReplay::File()) : ReplayBytes{};
    Launch();
    Seconds(3.0f);

    // The score goes out in every case, and a kept run that does not fit only leaves the replay
    // empty. Stopping here on a wrong count also protects the uploads[0] reads below.
    ASSERT_EQ(board.uploads.size(), 1u);
    EXPECT_EQ(board.uploads[0].score, 1500);
    EXPECT_EQ(board.uploads[0].replay, publish.sendsTheRun ? kept : ReplayBytes{});
    EXPECT_EQ(board.Entries(BoardKey()),
              (std::vector<LeaderboardEntry>{{1, "Budi", 1500, publish.sendsTheRun}}));
    EXPECT_EQ(RowVerified(0), publish.sendsTheRun);
}

// The 900 run is intact but belongs to another score than the saved 1500. The damaged one has the
// right score but only 40 bytes of its file left.
INSTANTIATE_TEST_SUITE_P(KeptRuns, BestRunPublish,
                         ::testing::Values(PublishCase{"theBestRun", RunReaching(1500), false, true},
                                           PublishCase{"aRunOfAnotherScore", RunReaching(900), false, false},
                                           PublishCase{"noBestRunKept", std::nullopt, false, false},
                                           PublishCase{"aDamagedFile", RunReaching(1500), true, false}));

// A run is kept as the best only when it set the saved best score, and only over a lesser kept run.
TEST_F(RankingWatch, KeepsOnlyTheRunThatSetTheSavedBestScore) {
    StorePlayer("Budi", 1500);
    EXPECT_FALSE(BestRunReplay::Keep(RunReaching(900))) << "below the best score";
    EXPECT_TRUE(BestRunReplay::Keep(RunReaching(1500)));
    EXPECT_FALSE(BestRunReplay::Keep(RunReaching(1500))) << "no better than the kept run";
    // The saved score has to rise before the better run is offered, because Keep measures a run
    // against the stored best.
    StorePlayer("Budi", 2500);
    EXPECT_TRUE(BestRunReplay::Keep(RunReaching(2500)));
    // The 2500 run has replaced the 1500 one, so BytesFor answers for 2500 and has nothing left
    // for 1500.
    EXPECT_EQ(BestRunReplay::BytesFor(2500), ReplayCodec::Encode(RunReaching(2500)));
    EXPECT_TRUE(BestRunReplay::BytesFor(1500).empty());
}

// TONTON downloads the row's replay: this build's is handed over to be watched, another build's is
// refused with its words, a row whose replay is gone says it cannot be played.
TEST_F(RankingWatch, WatchesOnlyARunThisBuildRecorded) {
    // No GameRuns is running here, so the test sets the flag itself and collects the request with
    // TakeRequest.
    ReplayWatch::SetServed(true);
    StorePlayer("Budi", 10);
    board.AddEntry(BoardKey(), "Adi", 9000, ReplayCodec::Encode(RunReaching(9000)));
    board.AddEntry(BoardKey(), "Citra", 8000, ReplayCodec::Encode(RunReaching(8000, "0000000000000000")));
    board.AddEntry(BoardKey(), "Dewi", 7000);
    Launch();
    OpenRanking();
    // Rows follow the scores: Adi 9000, Citra 8000, Dewi 7000, Budi 10. Citra's row is marked
    // although its build differs, so the mark tells that a replay exists, not that this build can
    // play it.
    EXPECT_EQ((std::array<bool, 4>{RowVerified(0), RowVerified(1), RowVerified(2), RowVerified(3)}),
              (std::array<bool, 4>{true, true, false, false}));

    Tap(RowChild(1, CanvasMenuManager::rowWatchButton));
    EXPECT_EQ(Notice(), CanvasMenuManager::textReplayLoading);
    Seconds(0.5f);
    EXPECT_EQ(Notice(), CanvasMenuManager::textReplayOtherVersion);
    EXPECT_FALSE(ReplayWatch::TakeRequest()) << "another build's run is not played";

    Tap(RowChild(0, CanvasMenuManager::rowWatchButton));
    Seconds(0.5f);
    EXPECT_EQ(Notice(), "");
    const std::optional<Replay> requested = ReplayWatch::TakeRequest();
    ASSERT_TRUE(requested);
    EXPECT_EQ(requested->result.Summary(), RunReaching(9000).result.Summary());
    // Two taps, two downloads: the refused replay was fetched as well, since its build is known
    // only from its contents.
    EXPECT_EQ(board.RequestCount(Operation::ReplayDownload), 2);
}

TEST_F(RankingWatch, ReopeningTheRankingFetchesTheBoardAgainBehindTheLoadingText) {
    StorePlayer("Budi", 5000);
    Launch();
    OpenRanking();
    EXPECT_EQ(Menu().listTextUserId[0]->text, "1. Budi");
    Tap("Button Back");
    Seconds(1.0f);
    // Added while the ranking is closed, so only a new fetch can bring Adi into the rows.
    board.AddEntry(BoardKey(), "Adi", 9000, ReplayCodec::Encode(RunReaching(9000)));
    // Counted after the first visit, so the difference below belongs to the reopening alone.
    const int fetches = board.RequestCount(Operation::Fetch);

    Tap("Button Ranking");
    // Checked right after the tap, before the fetch can finish: the rows of the first visit must
    // not show as if they were current.
    EXPECT_TRUE(PlaceholderShown());
    EXPECT_FALSE(RowsShown());
    EXPECT_EQ(StatusLabel().text, CanvasMenuManager::textRankingLoading);
    Seconds(3.0f);
    EXPECT_EQ(board.RequestCount(Operation::Fetch), fetches + 1);
    EXPECT_TRUE(RowsShown());
    EXPECT_EQ(RowNames()[0], "1. Adi");
    EXPECT_EQ(RowNames()[1], "2. Budi");
    EXPECT_EQ(ColouredRows(), std::vector<int>{1}) << "the player's colour moves with the player's row";
    EXPECT_TRUE(RowVerified(0));
    // Budi has no kept run, so his entry carries no replay and his row no mark.
    EXPECT_FALSE(RowVerified(1));
}

// Frames as the program runs them around the riding scene's runs.
class WatchedRunWayBack : public RankingWatch, public ::testing::WithParamInterface<bool> {
protected:
    void Drive(GameRuns& runs, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine::Input::BeginFrame();
            // The runs choose the frame's length, and the same value goes to them and to the scene
            // so that both advance by equal time. EndFrame comes last and receives the scene that
            // is active after the frame, which may be a new one.
            const float length = runs.FrameLength(frameSeconds);
            runs.BeginFrame(length);
            engine::SceneManager::Frame(length);
            ads.Poll();
            board.Poll();
            runs.EndFrame(engine::SceneManager::GetActiveScene());
        }
    }
    // The condition is tested before each frame, so one that already holds drives none. The final
    // call counts a condition that came true on the last allowed frame.
    bool DriveUntil(GameRuns& runs, const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame) {
            Drive(runs, 1);
        }
        return done();
    }
};

// The back key (true) or KEMBALI over the run (false) cuts a watched run short and brings the menu
// back on the player's own saved data; the run's own saved data goes with it.
TEST_P(WatchedRunWayBack, LeavesTheRunForTheMenuOnThePlayersSavedData) {
    StorePlayer("Budi", 1500);
    // A value unlike the default volume, so that its return at the end proves the player's own
    // data came back.
    engine::PlayerPrefs::SetFloat(SaveDataString::saveBgm, 0.3f);
    Launch();
    GameRuns runs(3);
    Replay watched = RunReaching(9000);
    // The test drives at most about 300 frames, so a run of 3000 cannot end by itself and hide a
    // way back that does nothing.
    watched.frames.assign(3000, ReplayFrame{frameSeconds, {}});
    // The same key as the player's 1500, so reading it tells whose saved data is in use.
    watched.savedValues = {{SaveDataString::saveMoneyScore, SavedValue::Type::Int, 9000, 0.0f, ""}};
    ReplayWatch::Request(watched);
    // Looks in the active scene anew on each call, because the scene changes while the test waits.
    const auto overlayShown = [] {
        const engine::SceneObject* overlay =
            engine::SceneManager::GetActiveScene().Find(ReplayWatcher::overlayName);
        return overlay && overlay->activeInHierarchy();
    };
    ASSERT_TRUE(DriveUntil(
        runs, [&] { return ReplayWatch::IsWatching() && overlayShown(); }, 120));
    EXPECT_EQ(ActiveScene(), "Riding");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveDataString::saveMoneyScore), 9000)
        << "the run's own saved data";
    Drive(runs, 60);

    if (GetParam()) {
        input.PressBack();
    } else {
        const engine::SceneObject& back = Object(ReplayWatcher::backButtonName);
        const engine::UiPlacement placement = back.GetComponent<engine::UiRect>()->CanvasPlacement();
        // The middle of the two corners is the button's centre on the canvas, turned into the
        // screen position that input expects.
        input.Press(engine::Canvas::Of(back)->CanvasToScreen((placement.Min() + placement.Max()) * 0.5f));
        input.Release();
    }
    ASSERT_TRUE(DriveUntil(
        runs, [&] { return !ReplayWatch::IsWatching(); }, 120));
    Drive(runs, 2);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    ASSERT_TRUE(runs.lastWatched());
    EXPECT_LT(runs.lastWatched()->frames, 200) << "cut short";
    EXPECT_EQ(Menu().textUserId->text, "Budi");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveDataString::saveMoneyScore), 1500);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(SaveDataString::saveBgm), 0.3f);
    EXPECT_FALSE(runs.recorder().lastRun()) << "nothing recorded";
    // Searches the folder of the player's saved data for files the watched run left behind.
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::PlayerPrefs::FilePath().parent_path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("watch-")) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(BackKeyOrButton, WatchedRunWayBack, ::testing::Bool());

// The longest name in the widest letters and the widest scores fit their places on every row, and
// no two pieces of a row overlap.
TEST_F(RankingWatch, RowsHoldTheLongestNameAndTheWidestScoreWithoutOverlap) {
    Launch();
    engine::NullRenderBackend backend;
    // Measures with the label's own face and with its size cut to a whole number.
    const auto textWidth = [&](const engine::Text& label, const std::string& text) {
        return backend.fonts()
            .Get(label.bold ? engine::FontFace::Bold : engine::FontFace::Regular,
                 static_cast<int>(label.fontSize))
            ->MeasureLine(text);
    };
    std::string widestScore;
    float widestScoreWidth = 0.0f;
    // The largest score is not the widest text: 1000000 reads "1000.00Rb" while 2147483647 reads
    // "2.15M". So values on both sides of the magnitude steps are measured and the widest is kept.
    for (const int score : {999, 999999, 1000000, 999999999, 1000000000, 2147483647}) {
        const std::string text = "Rp." + CanvasMenuManager::GetMultipleScoreMoney(static_cast<float>(score));
        const float width = textWidth(*Menu().listTextScore[0], text);
        if (width > widestScoreWidth) {
            widestScore = text;
            widestScoreWidth = width;
        }
    }
    for (std::size_t row = 0; row < Menu().UserRankParent.size(); ++row) {
        SCOPED_TRACE(row);
        const engine::SceneObject& rowObject = *Menu().UserRankParent[row];
        // The rank is part of the label, so row 0 is measured as "1. " followed by twelve W's.
        const std::string name = std::to_string(row + 1) + ". " + std::string(12, 'W');
        EXPECT_LE(textWidth(*Menu().listTextUserId[row], name), MenuRanking::nameWidth);
        EXPECT_LE(textWidth(*Menu().listTextScore[row], widestScore), MenuRanking::scoreWidth) << widestScore;
        std::vector<engine::UiPlacement> pieces;
        // The failure message gives positions in this list, so piece 0 is the name and piece 4 the
        // watch button.
        for (const char* piece : {"Name", "Score", "Avatar", "Verified Mark", "Button Tonton"}) {
            pieces.push_back(rowObject.FindChild(piece)->GetComponent<engine::UiRect>()->CanvasPlacement());
        }
        for (std::size_t a = 0; a < pieces.size(); ++a) {
            // Starting after `a` takes each pair once: five pieces give ten pairs.
            for (std::size_t b = a + 1; b < pieces.size(); ++b) {
                // Two boxes are apart when one ends before the other begins on either axis.
                // Touching is allowed: spans 0 to 100 and 100 to 150 do not overlap.
                const bool apart =
                    pieces[a].Max().x <= pieces[b].Min().x || pieces[b].Max().x <= pieces[a].Min().x ||
                    pieces[a].Max().y <= pieces[b].Min().y || pieces[b].Max().y <= pieces[a].Min().y;
                EXPECT_TRUE(apart) << "pieces " << a << " and " << b;
            }
        }
    }
}

}  // namespace
