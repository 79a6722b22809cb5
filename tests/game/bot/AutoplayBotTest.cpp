/*
 * Lets the autoplay bot play seeded rides and judges it by the game's state and by the bot's own
 * counters. Two tests run the full game through a helper that steps it for a given time; the last
 * builds just a run controller and bare upgrade panels and feeds the bot input frames by hand.
 * Together they cover progress, repeatability and the way an upgrade offer is answered when there
 * are no buttons to press.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "BotRun.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/bot/AutoplayBot.h"
#include "game/interface/InterfaceManager.h"
#include "game/run/GameManager.h"

namespace {

constexpr float frameSeconds = BotRun::frameSeconds;

constexpr const char* dataFolder = "game-tests-autoplay";

TEST(AutoplayBot, PlaysTwoMinutesShootingEnemiesDodgingAndRidingThroughTheGates) {
    BotRun run(3, dataFolder);
    run.Seconds(60.0f);
    const GameManager& game = *GameManager::Ins();
    // Copied as a number because the game object is live and its money goes on changing during the
    // second minute.
    const int firstMinuteMoney = game.updateMoney;
    EXPECT_GT(firstMinuteMoney, 0) << "enemies died";
    run.Seconds(60.0f);
    EXPECT_GT(game.updateMoney, firstMinuteMoney) << "and went on dying";
    EXPECT_GE(game.waveLevel, 2) << "the first level-up gate was reached and the offer answered";
    EXPECT_EQ(run.bot.upgradeChoice().pagesAnsweredWithoutButtons(), 0) << "answered with the real buttons";
    EXPECT_FALSE(game.isGameOver);
    EXPECT_LT(run.bot.hitsTaken(), game.GetValuePlayerMaxHP());
    const std::string summary = run.bot.Summary();
    // The whole summary has to match, not just a part of it, and the digits leave no room for a
    // negative number.
    EXPECT_TRUE(std::regex_match(summary,
                                 std::regex(R"(summary: wave=\d+ money=\d+ hits=\d+ frames=\d+ gameover=0)")))
        << summary;
    EXPECT_NE(summary.find("frames=" + std::to_string(run.bot.framesPlayed())), std::string::npos);
    // Cut to whole frames for one minute and then doubled, because the two minutes were played as
    // two separate runs of 60 seconds.
    EXPECT_EQ(run.bot.framesPlayed(), 2 * static_cast<int>(60.0f / frameSeconds));
}

TEST(AutoplayBot, TheSameSeedPlaysTheSameRun) {
    std::string summaries[2];
    engine::Vec3 positions[2];
    for (int round = 0; round < 2; ++round) {
        // Built inside the loop, so the first run is destroyed before the second opens the same
        // data folder.
        BotRun run(11, dataFolder);
        run.Seconds(20.0f);
        summaries[round] = run.bot.Summary();
        positions[round] = run.PlayerPosition();
    }
    EXPECT_EQ(summaries[0], summaries[1]);
    EXPECT_EQ(positions[0], positions[1]);
    // Without this, two runs in which the bot never moved would also count as equal.
    EXPECT_NE(positions[0], (engine::Vec3{0.0f, -12.0f, -1.0f})) << "the bot rode somewhere";
}

// An offer without buttons (an interface still being built) is answered through the run controller.
TEST(AutoplayBot, AnswersAnOfferWithoutButtonsThroughTheRunController) {
    // The time scale is static and outlives a test, so it is reset before the offer is expected to
    // set it to zero.
    engine::Time::Reset();
    engine::Scene scene{"Bare"};
    GameManager& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
    InterfaceManager& ui = scene.CreateObject("Canvas").AddComponent<InterfaceManager>();
    ui.mainPanelUpgrade = &scene.CreateObject("Panel Upgrade");
    ui.panelUpgradeFirst = &scene.CreateObject("Panel Upgrade First", ui.mainPanelUpgrade);
    ui.panelUpgradeSecond = &scene.CreateObject("Panel Upgrade Second", ui.mainPanelUpgrade);
    game.ShowUiNewWaveLevel();
    ASSERT_EQ(engine::Time::timeScale, 0.0f);

    AutoplayBot bot(2);
    engine::InputFrame frame;
    // Each read answers one page: the first brings up the second page, and the next closes the
    // offer, raises the wave level and lets time run again.
    bot.ReadFrame(frame);
    EXPECT_TRUE(ui.panelUpgradeSecond->activeSelf()) << "the first page is answered";
    bot.ReadFrame(frame);
    EXPECT_EQ(game.waveLevel, 2);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(bot.upgradeChoice().pagesAnsweredWithoutButtons(), 2);
    // Each comparison adds 0 or 1, so the sum counts the values that left their first level. The
    // test asks for exactly one per page and leaves open which one the bot picks.
    const int firstPageRaised = (game.playerMoveSpeed != LevelMoveSpeed::level1) +
                                (game.playerBulletSpeed != LevelBulletSpeed::level1) +
                                (game.playerBulletPower != LevelBulletPower::level1);
    const int secondPageRaised = (game.playerMaxHP != LevelMaxHP::level1) +
                                 (game.playerFireRate != LevelFireRate::level1) +
                                 (game.playerBulletSlot != LevelBulletSlot::level1);
    EXPECT_EQ(firstPageRaised, 1);
    EXPECT_EQ(secondPageRaised, 1);
    EXPECT_FALSE(frame.held) << "the finger stays off the stick while the offer is open";
}

}  // namespace
