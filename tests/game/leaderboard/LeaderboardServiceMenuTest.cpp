/*
 * Runs the menu on the game's HTTP client, once against a local service and once against a port
 * where none answers. The base URL is set before entries are published or the menu is launched,
 * and answers are handed over by polling between frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "LeaderboardMenuFixture.h"
#include "LocalService.h"
#include "LoopbackPort.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/LeaderboardConnection.h"
#include "game/menu/CanvasMenuManager.h"
#include "services/leaderboard/HttpLeaderboardClient.h"

using namespace std::chrono_literals;
using services::leaderboard::HttpLeaderboardClient;

namespace {

// The real menu on the game's HTTP client. Answers come from the network in their own time, so
// frames run until what is awaited has happened, within a generous bound.
class ServiceMenu : public LeaderboardMenuFixture {
protected:
    // The base fixture is set up first, so that installing this client comes last and is the one
    // the menu uses.
    void SetUp() override {
        LeaderboardMenuFixture::SetUp();
        LeaderboardConnection::SetCurrent(&client);
    }

    // False when `done` still does not hold after ten seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            // Each round advances the menu, lets the client deliver answers on this thread, then
            // sleeps, since frames pass much faster than real network time.
            MenuFixture::Frames(1);
            client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Puts entries on the board through the service, as other players' games would.
    void Publish(const std::vector<std::pair<std::string, int>>& entries) {
        size_t answered = 0;
        for (const auto& [name, score] : entries) {
            client.UploadEntry(BoardKey(), name, score,
                               [&answered](const services::leaderboard::UploadResult& result) {
                                   EXPECT_TRUE(result.Ok());
                                   ++answered;
                               });
        }
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (answered < entries.size() && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        // Fails if any answer is missing at the deadline, so a short board is noticed here and not
        // as wrong rows later.
        ASSERT_EQ(answered, entries.size());
    }

    HttpLeaderboardClient client;
};

TEST_F(ServiceMenu, ShowsTheServicesBoardWithThePlayersRow) {
    LocalService service;
    ASSERT_TRUE(client.SetBaseUrl(service.Url()));
    Publish(CrowdedBoard());
    StorePlayer("Budi", 5000);
    Launch();

    // RowsShown alone is not enough: the rows are also visible, as designed, before the score is
    // published. The changed first name shows that the board has arrived.
    ASSERT_TRUE(FramesUntil([&] { return RowsShown() && RowNames()[0] != "1. -"; }));
    EXPECT_EQ(RowNames(), CrowdedBoardNames());
    EXPECT_EQ(RowScores(), CrowdedBoardScores());
    EXPECT_EQ(ColouredRows(), std::vector<int>{crowdedBoardPlayerRow});
    EXPECT_FALSE(PlaceholderShown());
}

TEST_F(ServiceMenu, AServiceThatIsDownShowsTheFailureTextAndNeverTheRows) {
    LoopbackPort closed(false);
    ASSERT_TRUE(client.SetBaseUrl(closed.Url()));
    StorePlayer("Budi", 5000);
    Launch();

    ASSERT_TRUE(FramesUntil(
        [&] { return StatusLabel().text == std::string(CanvasMenuManager::textRankingUnreachable); }));
    // Runs on past the one-second reveal delay to make sure the rows do not appear after the
    // failure text.
    Seconds(3.0f);
    EXPECT_FALSE(RowsShown());
    EXPECT_TRUE(PlaceholderShown());
}

}  // namespace
