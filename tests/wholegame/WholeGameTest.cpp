#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "GameProcess.h"
#include "LocalService.h"
#include "TestDataFolder.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/devtools/DevTools.h"
#include "game/devtools/RidingDevPanel.h"
#include "game/interface/InterfaceManager.h"
#include "game/leaderboard/MenuRanking.h"
#include "game/menu/CanvasMenuManager.h"
#include "game/replay/ReplayWatch.h"
#include "game/replay/ReplayWatcher.h"
#include "game/run/GameManager.h"
#include "game/savedata/SaveDataString.h"
#include "server/ReplayCheck.h"
#include "services/leaderboard/HttpLeaderboardClient.h"

using engine::SceneObject;
using engine::Text;

namespace {

constexpr std::uint64_t seed = 7;
constexpr int minute = GameProcess::framesPerMinute;
// Runs are cut short on the developer panel where the build has one; without it the bot plays until
// it is hit often enough, which takes minutes of game time.
constexpr int runLimit = 20 * minute;

// Other players already on the board, as their games published them.
const std::vector<std::pair<std::string, int>>& OtherPlayers() {
    static const std::vector<std::pair<std::string, int>> players{
        {"Adi", 2500000}, {"Bayu", 150000}, {"Citra", 9000}, {"Dewi", 300}};
    return players;
}

// Money as the game shortens it: two decimals and the suffix of the largest magnitude it is above,
// else `plain` after the number.
std::string ShortMoney(int money, std::string_view plain) {
    const float value = static_cast<float>(money);
    if (value > 1e9f) {
        return fmt::format("{:.2f}M", value / 1e9f);
    }
    if (value > 1e6f) {
        return fmt::format("{:.2f}Jt", value / 1e6f);
    }
    if (value > 1e3f) {
        return fmt::format("{:.2f}Rb", value / 1e3f);
    }
    return fmt::format("{:.2f}{}", value, plain);
}

bool IsShown(const SceneObject* object) {
    return object && !object->IsDestroyed() && object->activeInHierarchy();
}

// The first text shown in an object, depth first.
std::string TextIn(const SceneObject* object) {
    if (!IsShown(object)) {
        return "<not shown>";
    }
    const Text* text = object->GetComponentInChildren<Text>();
    return text ? text->text : "<no text>";
}

// Every text shown inside an object, in child order.
std::vector<std::string> TextsIn(const SceneObject& object) {
    std::vector<Text*> texts;
    object.GetComponentsInChildren<Text>(texts);
    std::vector<std::string> shown;
    for (const Text* text : texts) {
        shown.push_back(text->text);
    }
    return shown;
}

// The whole game in one process, the way its program runs it: both scenes, the game's own ads and
// the real leaderboard service on a loopback port, played from the main menu by the session bot at
// fixed 1/60 s frames. Each step checks what the player sees: the panel, its texts, the saved best
// score and the ranking.
class WholeGame : public ::testing::Test {
protected:
    static SessionBot::Habits Habits() {
        SessionBot::Habits habits;
        habits.revivesPerRun = 1;
        habits.shortRunFromWave = 2;
        return habits;
    }

    void SetUp() override { PublishOtherPlayers(); }

    void PublishOtherPlayers() {
        size_t answered = 0;
        for (const auto& [name, score] : OtherPlayers()) {
            client.UploadEntry(MenuRanking::publicLeaderboardKey, name, score,
                               [&answered](const services::leaderboard::UploadResult&) { ++answered; });
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (answered < OtherPlayers().size() && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(answered, OtherPlayers().size());
    }

    // Frames until done() holds, while the service's answers come over the network in their own time:
    // false when it still does not after ten seconds.
    bool FramesUntilAnswered(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (game.FramesUntil(done, 1)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    SceneObject* Shown(std::string_view name) const {
        SceneObject* object = game.scene().Find(name);
        return IsShown(object) ? object : nullptr;
    }
    // The run has started: its countdown shows.
    bool RidingShown() const {
        const InterfaceManager* ui = InterfaceManager::Ins();
        return game.scene().name() == "Riding" && ui && !ui->cooldownText->text.empty();
    }
    // The menu has started: its name chip shows the player's name.
    bool MenuShown() const {
        const CanvasMenuManager* menu = CanvasMenuManager::Ins();
        return game.scene().name() == "MainMenu" && menu && !menu->textUserId->text.empty();
    }

    void ExpectMainMenu(const std::string& bestScore) {
        const CanvasMenuManager& menu = *CanvasMenuManager::Ins();
        EXPECT_TRUE(IsShown(menu.layerCanvas.front()));
        EXPECT_TRUE(Shown("Button Play"));
        EXPECT_EQ(TextIn(Shown("Play Caption")), "MAIN");
        EXPECT_EQ(TextIn(Shown("Best Score Caption")), "SKOR TERBAIK");
        EXPECT_EQ(menu.textUserScore->text, bestScore);
    }

    // The countdown panel, its words, and the count it shows until play starts.
    void ExpectCountdownThenPlay() {
        const SceneObject* panel = Shown("Panel Cooldown");
        ASSERT_TRUE(panel);
        EXPECT_EQ(TextIn(Shown("Cooldown Title")), "BERSIAP!");
        EXPECT_EQ(TextIn(Shown("Cooldown Hint")), "Geser jari untuk menyetir, tahan untuk menembak");
        std::vector<std::string> counts;
        const Text& count = *InterfaceManager::Ins()->cooldownText;
        ASSERT_TRUE(game.FramesUntil(
            [&] {
                if (counts.empty() || counts.back() != count.text) {
                    counts.push_back(count.text);
                }
                return !IsShown(panel);
            },
            5 * 60));
        EXPECT_EQ(counts, (std::vector<std::string>{"...", "3", "2", "1"}));
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
    }

    // Waits for the offer's page and checks the offer of each of its skills, all still at level 1.
    void ExpectUpgradePage(
        SceneObject* InterfaceManager::*page, const std::string& subtitle,
        const std::vector<std::pair<engine::Button * InterfaceManager::*, std::string>>& cards) {
        const InterfaceManager& ui = *InterfaceManager::Ins();
        ASSERT_TRUE(game.FramesUntil([&] { return IsShown(ui.*page); }, runLimit)) << subtitle;
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        EXPECT_EQ(TextIn(Shown("Upgrade Frame")), "NAIK LEVEL!");
        EXPECT_EQ(TextIn(ui.*page), subtitle);
        for (const auto& [button, offer] : cards) {
            EXPECT_EQ(TextIn(&(ui.*button)->gameObject()), offer);
        }
    }

    // The developer panel turns the health down to 1 and closes.
    void ExpectHealthTurnedDown() {
        const SceneObject* panel = game.scene().Find(RidingDevPanel::panelName);
        ASSERT_TRUE(game.FramesUntil([&] { return IsShown(panel); }, 10 * 60));
        EXPECT_EQ(TextIn(Shown("Dev Frame")), "ALAT PENGEMBANG");
        ASSERT_TRUE(game.FramesUntil([&] { return !IsShown(panel); }, 10 * 60));
        EXPECT_EQ(game.scene().FindObjectOfType<DevTools>()->txtHP->text, "HP : 1");
        EXPECT_EQ(GameManager::Ins()->GetValuePlayerHP(), 1);
        EXPECT_TRUE(InterfaceManager::Ins()->gameplayPlayerHP->text.starts_with("1 / "))
            << InterfaceManager::Ins()->gameplayPlayerHP->text;
    }

    // The run ends: the game-over panel under the interstitial, the money counted up, the badge when
    // the best score was beaten, and the best score saved; money is the run's.
    void ExpectGameOver(int bestBefore, int& money) {
        const SceneObject* panel = game.scene().Find("Panel Gameover");
        ASSERT_TRUE(game.FramesUntil([&] { return IsShown(panel); }, runLimit)) << "no game over";
        const GameManager& run = *GameManager::Ins();
        const InterfaceManager& ui = *InterfaceManager::Ins();
        EXPECT_TRUE(run.isGameOver);
        EXPECT_EQ(log.Count("<b><color=red>Game Over</color></b>"), 1);
        log.Clear();
        EXPECT_TRUE(game.ads().IsShowingFullScreenAd()) << "the interstitial covers the game-over panel";
        EXPECT_TRUE(Shown("HouseAd"));
        EXPECT_FALSE(IsShown(ui.playerHudParents.front())) << "the HUD is hidden";
        EXPECT_EQ(TextIn(Shown("Gameover Frame")), "PERMAINAN BERAKHIR");
        EXPECT_EQ(TextIn(Shown("Money Title")), "UANG TERKUMPUL");
        EXPECT_EQ(TextIn(Shown("Button Revive")), "HIDUP LAGI");
        money = run.updateMoney;
        EXPECT_GT(money, 0) << "enemies were shot";
        const std::string total = "Rp." + ShortMoney(money, "");
        EXPECT_TRUE(game.FramesUntil([&] { return ui.textMoneyGameOver->text == total; }, 2 * 60))
            << ui.textMoneyGameOver->text << " instead of " << total;
        EXPECT_EQ(IsShown(ui.moneyNewHighscore), money > bestBefore);
        if (money > bestBefore) {
            EXPECT_EQ(TextsIn(*ui.moneyNewHighscore), std::vector<std::string>{"REKOR BARU!"});
        }
        EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveDataString::saveMoneyScore), std::max(money, bestBefore));
    }

    // The interstitial is closed once its countdown ends; the rewarded ad, asked for with the revive
    // button, is watched until its reward is earned, and play starts again with the revive health.
    void ExpectReviveThroughTheRewardedAd(int money) {
        services::ads::HouseAds& ads = game.ads();
        ASSERT_TRUE(game.FramesUntil([&] { return !ads.IsShowingFullScreenAd(); }, 10 * 60))
            << "interstitial closed";
        ASSERT_TRUE(game.FramesUntil([&] { return ads.IsShowingFullScreenAd(); }, 5 * 60))
            << "the rewarded ad";
        const SceneObject* shownCaption = Shown("HouseAdCaption");
        ASSERT_TRUE(shownCaption);
        // The ad's pieces go when it closes; a second ad would have its own.
        const engine::ObjectRef<Text> caption(shownCaption->GetComponent<Text>());
        EXPECT_EQ(caption->text, "Hadiah dalam 15 detik");
        const auto adCaption = [&] { return caption ? caption->text : std::string(); };
        std::set<std::string> captions;
        int adFrames = 0;
        // A bot that gave the revive up would leave for the menu, taking the run controller along.
        ASSERT_TRUE(game.FramesUntil(
            [&] {
                ++adFrames;
                captions.insert(adCaption());
                return !GameManager::Ins() || !GameManager::Ins()->isGameOver;
            },
            30 * 60));
        ASSERT_TRUE(RidingShown()) << "revived, still riding";
        const GameManager& run = *GameManager::Ins();
        EXPECT_GE(adFrames, 15 * 60) << "watched for its whole countdown";
        EXPECT_TRUE(captions.contains("Hadiah didapat!"));
        EXPECT_EQ(log.Count("Rewarded ad full screen content closed."), 1);
        EXPECT_FALSE(ads.IsShowingFullScreenAd());
        EXPECT_EQ(run.GetValuePlayerHP(), 3);
        EXPECT_TRUE(InterfaceManager::Ins()->gameplayPlayerHP->text.starts_with("3 / "));
        EXPECT_EQ(run.updateMoney, money) << "the money carries over";
        ASSERT_NO_FATAL_FAILURE(ExpectCountdownThenPlay());
        EXPECT_EQ(game.bot().revivesEarned(), 1);
    }

    // Back on the menu: the best score on its chip, then the ranking with the player's row among
    // the others, best first, in the player's colour.
    void ExpectRankedOnTheMenu(int best) {
        ASSERT_TRUE(game.FramesUntil([&] { return MenuShown(); }, 10 * 60));
        ExpectMainMenu(ShortMoney(best, " "));
        const CanvasMenuManager& menu = *CanvasMenuManager::Ins();
        const std::string name = menu.textUserId->text;
        const SceneObject* panel = game.scene().Find(MenuRanking::panelName);
        // The rows stand shown from the last visit until the menu publishes; the fresh board has the player.
        const auto boardHasThePlayer = [&] {
            return std::any_of(menu.listTextUserId.begin(), menu.listTextUserId.end(),
                               [&](const Text* label) { return label->text.ends_with(". " + name); });
        };
        ASSERT_TRUE(FramesUntilAnswered(
            [&] { return IsShown(panel) && IsShown(menu.panelRanking) && boardHasThePlayer(); }));
        EXPECT_EQ(TextIn(panel), "PERINGKAT");

        std::vector<std::pair<std::string, int>> board = OtherPlayers();
        board.emplace_back(name, best);
        std::stable_sort(board.begin(), board.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        for (size_t row = 0; row < board.size(); ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(menu.listTextUserId[row]->text, fmt::format("{}. {}", row + 1, board[row].first));
            EXPECT_EQ(menu.listTextScore[row]->text, "Rp." + ShortMoney(board[row].second, " "));
            const engine::Image& picture = *menu.UserRankParent[row]->GetComponent<engine::Image>();
            EXPECT_EQ(picture.color == menu.colorUser, board[row].first == name);
        }
        for (size_t row = board.size(); row < menu.listTextUserId.size(); ++row) {
            EXPECT_EQ(menu.listTextUserId[row]->text, fmt::format("{}. -", row + 1))
                << "an empty row stays empty";
        }
    }

    engine::LogCapture log;
    LocalService service;
    services::leaderboard::HttpLeaderboardClient client{[this] {
        services::leaderboard::HttpLeaderboardSettings settings;
        settings.baseUrl = service.Url();
        return settings;
    }()};
    GameProcess game{seed, Habits(), client, TestDataFolder("wholegame")};
};

TEST_F(WholeGame, FromTheMenuThroughAnUpgradeAGameOverARevivedRunAndBackToTheRanking) {
    ASSERT_TRUE(game.FramesUntil([&] { return MenuShown(); }, 60));
    ExpectMainMenu("0.00 ");
    const std::string name = CanvasMenuManager::Ins()->textUserId->text;
    EXPECT_EQ(name.size(), 12u);

    ASSERT_TRUE(game.FramesUntil([&] { return RidingShown(); }, 10 * 60)) << "the bot pressed MAIN";
    EXPECT_EQ(game.bot().runsStarted(), 1);
    ASSERT_NO_FATAL_FAILURE(ExpectCountdownThenPlay());

    ASSERT_NO_FATAL_FAILURE(ExpectUpgradePage(
        &InterfaceManager::panelUpgradeFirst, "Pilih satu kemampuan (1/2)",
        {{&InterfaceManager::buttonUpMoveSpeed, "Meningkatkan Kecepatan Gerak Player Ke Level 2"},
         {&InterfaceManager::buttonUpBulletSpeed, "Meningkatkan Kecepatan Peluru Player Ke Level 2"},
         {&InterfaceManager::buttonUpBulletPower, "Meningkatkan Kekuatan Peluru Player Ke Level 2"}}));
    ASSERT_NO_FATAL_FAILURE(ExpectUpgradePage(
        &InterfaceManager::panelUpgradeSecond, "Pilih satu kemampuan (2/2)",
        {{&InterfaceManager::buttonUpMaxHp, "Meningkatkan Maksimal Kapasitas HP Player Ke Level 2"},
         {&InterfaceManager::buttonUpFireRate, "Meningkatkan Kecepatan Menembak Player Ke Level 2"},
         {&InterfaceManager::buttonUpBulletSlot, "Meningkatkan Slot Peluru Player Ke Level 2"}}));
    const InterfaceManager& ui = *InterfaceManager::Ins();
    ASSERT_TRUE(game.FramesUntil([&] { return !IsShown(ui.mainPanelUpgrade); }, 60));
    const GameManager& run = *GameManager::Ins();
    EXPECT_EQ(run.waveLevel, 2);
    EXPECT_TRUE(IsShown(ui.panelWaveLevel));
    EXPECT_EQ(ui.textWaveLevel->text, "LEVEL 2");
    EXPECT_EQ(game.bot().rider().upgradeChoice().pagesAnsweredWithoutButtons(), 0);
    const int raised =
        (run.playerMoveSpeed != LevelMoveSpeed::level1) +
        (run.playerBulletSpeed != LevelBulletSpeed::level1) +
        (run.playerBulletPower != LevelBulletPower::level1) + (run.playerMaxHP != LevelMaxHP::level1) +
        (run.playerFireRate != LevelFireRate::level1) + (run.playerBulletSlot != LevelBulletSlot::level1);
    EXPECT_EQ(raised, 2) << "one skill from each page";

    if (Shown("Button Dev Tools")) {
        ASSERT_NO_FATAL_FAILURE(ExpectHealthTurnedDown());
    }
    int firstMoney = 0;
    ASSERT_NO_FATAL_FAILURE(ExpectGameOver(0, firstMoney));
    ASSERT_NO_FATAL_FAILURE(ExpectReviveThroughTheRewardedAd(firstMoney));

    if (Shown("Button Dev Tools")) {
        ASSERT_NO_FATAL_FAILURE(ExpectHealthTurnedDown());
    }
    int secondMoney = 0;
    ASSERT_NO_FATAL_FAILURE(ExpectGameOver(firstMoney, secondMoney));
    EXPECT_GE(secondMoney, firstMoney);
    EXPECT_EQ(game.bot().revivesEarned(), 1) << "one revive a run: the bot goes back to the menu";
    ASSERT_NO_FATAL_FAILURE(ExpectRankedOnTheMenu(secondMoney));
    EXPECT_EQ(CanvasMenuManager::Ins()->textUserId->text, name) << "the name stays";
    ASSERT_TRUE(game.FramesUntil([&] { return game.bot().rankingsRead() == 1; }, 10 * 60));
    EXPECT_TRUE(IsShown(CanvasMenuManager::Ins()->layerCanvas.front())) << "back from the ranking";
    RecordProperty("frames", game.framesRun());
    RecordProperty("money", secondMoney);
}

// One short run to a new best score, published with its replay to the service, which plays it back
// with the game program before it marks the score verified; then the player watches that run from
// the ranking, as anyone could, and comes back to the menu with the player's own saved data.
class WatchedRun : public ::testing::Test {
protected:
    struct Installed {
        explicit Installed(const server::ReplayCheck* check) { server::ReplayCheck::Install(check); }
        ~Installed() { server::ReplayCheck::Install(nullptr); }
    };

    static SessionBot::Habits Habits() {
        SessionBot::Habits habits;
        habits.revivesPerRun = 0;
        habits.shortRunFromWave = 1;
        habits.maxRuns = 1;
        return habits;
    }

    bool MenuShown() const {
        const CanvasMenuManager* menu = CanvasMenuManager::Ins();
        return game.scene().name() == "MainMenu" && menu && !menu->textUserId->text.empty();
    }

    SceneObject* Shown(std::string_view name) const {
        SceneObject* object = game.scene().Find(name);
        return IsShown(object) ? object : nullptr;
    }

    // The row of the board that names the player, or -1.
    int PlayersRow(const std::string& name) const {
        const CanvasMenuManager& menu = *CanvasMenuManager::Ins();
        for (size_t row = 0; row < menu.listTextUserId.size(); ++row) {
            if (menu.listTextUserId[row]->text.ends_with(". " + name)) {
                return static_cast<int>(row);
            }
        }
        return -1;
    }

    // The player's row's watch button, shown or not; nullptr while no row names the player.
    SceneObject* WatchButtonOf(const std::string& name) const {
        const int row = MenuShown() ? PlayersRow(name) : -1;
        return row < 0 ? nullptr
                       : CanvasMenuManager::Ins()->UserRankParent[static_cast<size_t>(row)]->FindChild(
                             CanvasMenuManager::rowWatchButton);
    }

    static void Click(const SceneObject& button) {
        for (const auto& click : button.GetComponent<engine::Button>()->onClick) {
            click();
        }
    }

    // Frames until done() holds while the service answers in its own time (a replay check plays the
    // whole run): false when it still does not after a minute.
    bool FramesUntilAnswered(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < deadline) {
            if (game.FramesUntil(done, 1)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    engine::LogCapture log;
    server::ReplayCheck check{{JALANAN_PROGRAM, std::chrono::minutes(1), 1, false}};
    Installed installed{&check};
    LocalService service;
    services::leaderboard::HttpLeaderboardClient client{[this] {
        services::leaderboard::HttpLeaderboardSettings settings;
        settings.baseUrl = service.Url();
        return settings;
    }()};
    GameProcess game{seed, Habits(), client, TestDataFolder("wholegame-watch")};
};

TEST_F(WatchedRun, ANewBestScoreIsVerifiedAndTontonPlaysItsRunBackToTheMenu) {
    ASSERT_TRUE(game.FramesUntil([&] { return MenuShown(); }, 60));
    const std::string name = CanvasMenuManager::Ins()->textUserId->text;
    ASSERT_TRUE(game.FramesUntil([&] { return game.runs().recorder().lastRun() && MenuShown(); }, runLimit))
        << "the bot rode one run and came back";
    const RunResult ride = *game.runs().recorder().lastRun();
    ASSERT_GT(ride.money, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveDataString::saveMoneyScore), ride.money);

    // The menu fetches the board once the service has checked the run and admitted the score.
    ASSERT_TRUE(FramesUntilAnswered([&] { return WatchButtonOf(name) && WatchButtonOf(name)->activeSelf(); }))
        << "the player's row is verified";
    ASSERT_TRUE(
        game.FramesUntil([&] { return IsShown(CanvasMenuManager::Ins()->layerCanvas.front()); }, 10 * 60));
    Click(*game.scene().Find("Button Ranking"));
    ASSERT_TRUE(FramesUntilAnswered([&] { return IsShown(WatchButtonOf(name)); }))
        << "the opened ranking shows TONTON on the player's row";
    const SceneObject& row = *WatchButtonOf(name)->parent();
    EXPECT_TRUE(IsShown(row.FindChild(CanvasMenuManager::rowVerifiedMark)));
    EXPECT_EQ(TextIn(row.FindChild("Score")), "Rp." + ShortMoney(ride.money, " "));
    Click(*WatchButtonOf(name));

    ASSERT_TRUE(FramesUntilAnswered([&] {
        return ReplayWatch::IsWatching() && game.scene().name() == "Riding" &&
               Shown(ReplayWatcher::overlayName);
    })) << "the downloaded run plays in the riding scene";
    EXPECT_EQ(TextIn(Shown("Replay Label")), ReplayWatcher::labelText);
    EXPECT_EQ(TextIn(Shown(ReplayWatcher::backButtonName)), ReplayWatcher::backText);
    ASSERT_TRUE(
        game.FramesUntil([&] { return game.runs().lastWatched() && MenuShown(); }, ride.frames + 10 * 60))
        << "back on the menu after the run";
    EXPECT_EQ(game.runs().lastWatched()->Summary(), ride.Summary());
    EXPECT_FALSE(ReplayWatch::IsWatching());
    EXPECT_EQ(CanvasMenuManager::Ins()->textUserId->text, name) << "the player's own saved data is back";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveDataString::saveMoneyScore), ride.money);
    EXPECT_EQ(game.runs().recorder().lastRun()->Summary(), ride.Summary()) << "watching records nothing";
}

}  // namespace
