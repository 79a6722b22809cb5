/*
 * Steps a whole game world frame by frame and checks how a run moves on, from the start countdown
 * through gates and wave levels to over mode, game over and revive. A test triggers an event on
 * the GameManager or lets frames pass, then reads back the manager, the interface, the log and the
 * sound counts. Real time runs on during the countdown while the game clock stands still, so most
 * tests run the countdown frames first. The frame counts rest on a step of an eighth of a second:
 * eight frames make one second.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/core/Time.h"
#include "engine/render/CameraNoise.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsDatabase.h"
#include "engine/ui/Text.h"
#include "game/interface/InterfaceManager.h"
#include "game/road/ScrollUVController.h"
#include "game/run/GameManager.h"
#include "game/run/TriggerLevelUpSkill.h"
#include "game/savedata/SaveDataManager.h"
#include "game/savedata/SaveDataString.h"

using engine::Time;

namespace {

class RunProgression : public ::testing::Test {
protected:
    // Gates that came long ago are still counted, so the tests read this as a running total rather
    // than as the gates on screen.
    int Gates() const {
        return static_cast<int>(world.scene.FindObjectsOfType<TriggerLevelUpSkill>().size());
    }
    std::string CooldownText() const { return world.interface->cooldownText->text; }
    // A panel counts as open only if its parents are active too. The name must exist in the scene,
    // because the found object is used without a check.
    bool PanelOpen(const std::string& name) const { return world.scene.Find(name)->activeInHierarchy(); }
    // Raises the wave level the way the upgrade panel does after each pair of choices.
    void ReachWaveLevel(int level) {
        // Pass 10 at most: SaveNewWaveLevel leaves levels 10 and 11 as they are, so the loop would
        // never reach a higher target. A target at or below the current level does nothing.
        while (world.game->waveLevel < level) {
            world.game->SaveNewWaveLevel();
        }
    }

    // googletest builds a new fixture for each test, so level, health and run money do not carry
    // over from one test to the next.
    GameWorld world;
};

TEST_F(RunProgression, CountdownFreezesTheGameForThreeAndAHalfRealSeconds) {
    world.Frames(1);
    EXPECT_TRUE(PanelOpen("Panel Cooldown"));
    EXPECT_EQ(CooldownText(), "...");
    EXPECT_EQ(Time::timeScale, 0.0f);
    world.Frames(4);
    EXPECT_EQ(CooldownText(), "3");
    world.Frames(8);
    EXPECT_EQ(CooldownText(), "2");
    world.Frames(8);
    EXPECT_EQ(CooldownText(), "1");
    // Twenty-one frames have run by now, but only the first one moved the game clock; the others
    // passed at time scale 0.
    EXPECT_EQ(Time::timeSinceLevelLoad, GameWorld::frameSeconds) << "the game clock stands still";
    world.Frames(7);
    // 27 frames after the start is 3.375 seconds, still inside the countdown. The next frame
    // reaches 3.5 and must release the game.
    EXPECT_EQ(Time::timeScale, 0.0f);
    world.Frames(1);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(PanelOpen("Panel Cooldown"));
    EXPECT_TRUE(world.interface->panelWaveLevel->activeSelf());
    EXPECT_EQ(world.interface->textWaveLevel->text, "LEVEL 1");
    EXPECT_EQ(world.EffectPlays("clipSfxCountdownPlayScene"), 3);
}

// Gates come on the game clock, which stood still during the countdown; each gate is scheduled with
// the period in force when the previous one came.
TEST_F(RunProgression, LevelUpGatesComeOnTheGameClock) {
    // Stopping one frame short pins the gate to an exact frame: none yet, then one. The clock can
    // be compared for equality because an eighth of a second adds up without rounding error.
    world.RunUntilGameClock(45.0f - GameWorld::frameSeconds);
    EXPECT_EQ(Gates(), 0);
    world.Frames(1);
    ASSERT_EQ(Gates(), 1);
    EXPECT_EQ(Time::timeSinceLevelLoad, 45.0f);
    // 45 seconds of game time plus the 3.5 seconds the countdown held the game clock.
    EXPECT_EQ(Time::realtimeSinceStartup, 48.5f);
    const engine::Transform& gate = world.scene.FindObjectsOfType<TriggerLevelUpSkill>().front()->transform();
    EXPECT_EQ(gate.position(), engine::Vec3(0.0f, 25.0f, 0.0f));
    world.Frames(1);
    // One frame at 5 units a second takes the gate from 25 to 24.375.
    EXPECT_NEAR(gate.position().y, 25.0f - 5.0f * GameWorld::frameSeconds, 1e-4f)
        << "falls at road speed x 100";

    // The level rises after the first gate has already scheduled the second. The second therefore
    // still comes at 45 + 45 = 90, and only the third uses the new period: 90 + 50 = 140.
    world.game->SaveNewWaveLevel();
    ASSERT_EQ(world.game->durationChangeWaveLevel, 50.0f);
    world.RunUntilGameClock(90.0f);
    EXPECT_EQ(Gates(), 2) << "the second gate was scheduled with the level-1 period";
    world.RunUntilGameClock(140.0f - GameWorld::frameSeconds);
    EXPECT_EQ(Gates(), 2);
    world.Frames(1);
    EXPECT_EQ(Gates(), 3);
}

// Each even level adds 5 seconds and one point of drop chance, and odd levels repeat the row
// before. Level 7 has passed three even levels: 45 + 3 x 5 = 60 seconds and 5 + 3 = 8.
TEST_F(RunProgression, PeriodAndDropChanceRiseAtEvenLevelsUpToTen) {
    struct Row {
        int level;
        float period;
        int dropChance;
    };
    const Row rows[] = {{1, 45, 5}, {2, 50, 6}, {3, 50, 6}, {4, 55, 7}, {5, 55, 7},
                        {6, 60, 8}, {7, 60, 8}, {8, 65, 9}, {9, 65, 9}, {10, 70, 10}};
    world.Frames(GameWorld::countdownFrames);
    for (const Row& row : rows) {
        ReachWaveLevel(row.level);
        SCOPED_TRACE(row.level);
        EXPECT_EQ(world.game->durationChangeWaveLevel, row.period);
        EXPECT_EQ(world.game->percentageSpawnUtil, row.dropChance);
        // Over mode begins exactly at level 10, and the log count after the loop shows that it is
        // entered once.
        EXPECT_EQ(world.game->IsOverMode(), row.level == 10);
    }
    EXPECT_EQ(world.log.Count("Entering Over Mode!!"), 1);
}

TEST_F(RunProgression, OverModeEndsInTheLastLevelAfterAHundredGameSeconds) {
    world.Frames(GameWorld::countdownFrames);
    ReachWaveLevel(10);
    const float overModeStart = Time::timeSinceLevelLoad;
    // One frame before the hundred seconds are up the chance has dropped from 10 to 1; the last
    // step to 0 and the move to level 11 share the next frame.
    world.RunUntilGameClock(overModeStart + 100.0f - GameWorld::frameSeconds);
    EXPECT_EQ(world.game->waveLevel, 10);
    EXPECT_EQ(world.game->percentageSpawnUtil, 1);
    // A running timer would have brought a gate by now, since even the longest period, 70 seconds,
    // is shorter than this stretch.
    EXPECT_EQ(Gates(), 0) << "the wave timer stops in over mode";
    world.Frames(1);
    EXPECT_EQ(world.game->waveLevel, 11);
    EXPECT_EQ(world.game->percentageSpawnUtil, 0);
    EXPECT_EQ(world.interface->textWaveLevel->text, "LEVEL MAX");
    // Ten steps, from 9 down to 0, are each logged once. The check for -1 further down shows that
    // the decrease stops at 0.
    for (int chance = 9; chance >= 0; --chance) {
        EXPECT_EQ(world.log.Count("Decrease Spawn Util Chance : " + std::to_string(chance)), 1) << chance;
    }
    world.RunUntilGameClock(overModeStart + 150.0f);
    EXPECT_EQ(world.log.Count("Entering GameOver Mode!!"), 1);
    EXPECT_EQ(world.game->waveLevel, 11);
    EXPECT_EQ(world.log.Count("Decrease Spawn Util Chance : -1"), 0);
}

TEST_F(RunProgression, NewWaveAtTheTopLevelsKeepsTheLevelButStillClearsShakesAndSpeedsUp) {
    for (int topLevel : {10, 11}) {
        SCOPED_TRACE(topLevel);
        // Setting the level directly skips the climb, so the period and chance are read as they
        // stand and must merely stay unchanged.
        world.game->waveLevel = topLevel;
        world.Frames(GameWorld::countdownFrames);
        const float period = world.game->durationChangeWaveLevel;
        const int dropChance = world.game->percentageSpawnUtil;
        const float roadSpeed = world.road->scrollSpeedController;
        const int money = world.game->updateMoney;
        engine::SceneObject& enemy = world.ReleaseEnemy({0.0f, 5.0f, 0.0f});
        // The banner is hidden first, so finding it active afterwards proves that this call showed
        // it.
        world.interface->panelWaveLevel->SetActive(false);

        world.game->SaveNewWaveLevel();
        EXPECT_EQ(world.game->waveLevel, topLevel);
        EXPECT_EQ(world.game->durationChangeWaveLevel, period);
        EXPECT_EQ(world.game->percentageSpawnUtil, dropChance);
        EXPECT_FALSE(enemy.activeSelf());
        EXPECT_EQ(world.game->updateMoney, money + 100) << "enemies cleared at a new wave pay";
        EXPECT_FLOAT_EQ(world.road->scrollSpeedController, roadSpeed + 0.005f);
        EXPECT_TRUE(world.interface->panelWaveLevel->activeSelf());
    }
    // A full second lets the shake from the loop's last call run out, so the frames counted below
    // belong to the new shake alone.
    world.Frames(8);
    world.game->SaveNewWaveLevel();
    EXPECT_EQ(world.noise->amplitudeGain, 1.2f);
    world.Frames(7);
    EXPECT_EQ(world.noise->amplitudeGain, 1.2f);
    world.Frames(1);
    EXPECT_EQ(world.noise->amplitudeGain, 0.0f) << "the wave shake lasts one second";
}

// The second sum already passes the int limit by 150 (250 + max - 100), and the third starts from
// the limit itself; both must stay there.
TEST_F(RunProgression, MoneyAddsUpAndSaturatesInsteadOfWrapping) {
    world.Frames(GameWorld::countdownFrames);
    world.game->AddMoney(250, {1.0f, 3.0f, 0.0f});
    EXPECT_EQ(world.game->updateMoney, 250);
    EXPECT_EQ(world.interface->lastMoneyCountUp.currentMoney, 0.0f);
    EXPECT_EQ(world.interface->lastMoneyCountUp.updateMoney, 250.0f);
    EXPECT_FALSE(world.interface->lastMoneyCountUp.isGameOverUpdateMoney);
    world.game->AddMoney(std::numeric_limits<int>::max() - 100, {});
    world.game->AddMoney(1000, {});
    EXPECT_EQ(world.game->updateMoney, std::numeric_limits<int>::max());
}

struct HighScoreCase {
    const char* name;
    int savedScore;
    int runMoney;
    int expectedSaved;
    bool expectedBadge;
};

// The fixture holds no world; the test builds its own so that the saved score is in place before
// the first frame.
class GameOverHighScore : public ::testing::TestWithParam<HighScoreCase> {};

TEST_P(GameOverHighScore, SavesTheBestAndShowsTheBadgeOnlyWhenBeaten) {
    const HighScoreCase& c = GetParam();
    GameWorld world;
    world.saved->SetMoneyScore(c.savedScore);
    world.Frames(GameWorld::countdownFrames);
    world.game->updateMoney = c.runMoney;
    world.game->playerHP = 1;

    // One call at 1 health does everything checked up to the next Frames call: score, badge,
    // sounds, music and panels need no further frame.
    world.game->PlayerHit();
    EXPECT_TRUE(world.game->isGameOver);
    EXPECT_EQ(world.game->playerHP, 0);
    EXPECT_EQ(world.saved->GetMoneyScore(), c.expectedSaved);
    EXPECT_EQ(world.interface->moneyNewHighscore->activeSelf(), c.expectedBadge);
    EXPECT_EQ(world.log.Count("<b><color=yellow>New Highscore!!</color></b>"), c.expectedBadge ? 1 : 0);
    EXPECT_TRUE(world.log.Contains("<b><color=orange>Player Hit!, HP left : 0</color></b>"));
    EXPECT_TRUE(world.log.Contains("<b><color=red>Game Over</color></b>"));
    EXPECT_EQ(world.EffectPlays("clipSfxPlayerHit"), 1);
    EXPECT_EQ(world.EffectPlays("clipSfxPlayerDie"), 1);
    EXPECT_EQ(world.MusicPlays("bgmGameOver"), 1);
    EXPECT_EQ(world.interface->lastMoneyCountUp.updateMoney, static_cast<float>(c.runMoney));
    EXPECT_TRUE(world.interface->lastMoneyCountUp.isGameOverUpdateMoney);
    EXPECT_TRUE(world.scene.Find("Panel Gameover")->activeInHierarchy());
    EXPECT_FALSE(world.scene.Find("HUD")->activeSelf());
    EXPECT_EQ(world.interface->gameplayPlayerHP->text, "0 / 3");
    world.Frames(3);
    EXPECT_EQ(Time::timeScale, 0.0f) << "the game stays frozen behind the game-over screen";
}

// An equal score earns no badge. A negative saved value counts as 0: compared as it is, a run with
// 0 money would beat -50 and wrongly show the badge.
INSTANTIATE_TEST_SUITE_P(Scores, GameOverHighScore,
                         ::testing::Values(HighScoreCase{"Greater", 100, 250, 250, true},
                                           HighScoreCase{"Equal", 250, 250, 250, false},
                                           HighScoreCase{"Lower", 400, 250, 400, false},
                                           HighScoreCase{"NegativeSavedValue", -50, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The offer is requested directly, as if a gate were touched after death. It must be ignored,
// since the upgrade panel would cover the game-over screen.
TEST_F(RunProgression, AGateReachedAfterTheFatalHitOpensNoOfferOverTheGameOverScreen) {
    world.Frames(GameWorld::countdownFrames);
    world.game->playerHP = 1;
    world.game->PlayerHit();
    world.game->ShowUiNewWaveLevel();
    EXPECT_TRUE(PanelOpen("Panel Gameover"));
    EXPECT_FALSE(world.interface->mainPanelUpgrade->activeSelf());
    EXPECT_EQ(world.game->waveLevel, 1);
}

// A second window of the game on the same data folder ends a better run while this one rides.
TEST_F(RunProgression, GameOverNeverLowersABestScoreThatAnotherCopySavedMeanwhile) {
    world.saved->SetMoneyScore(100);
    world.Frames(GameWorld::countdownFrames);
    engine::PrefsDatabase otherCopy;
    engine::PrefValues otherRead;
    ASSERT_EQ(otherCopy.Open(engine::PlayerPrefs::FilePath(), otherRead),
              engine::PrefsDatabase::OpenResult::Opened);
    // Written straight to the shared file behind this game's back. The run's 500 beats the 100
    // this copy saved but not the stored 900, so the stored value has to be consulted at game
    // over.
    ASSERT_TRUE(otherCopy.Write(SaveDataString::saveMoneyScore, 900));
    world.game->updateMoney = 500;
    world.game->playerHP = 1;
    world.game->PlayerHit();
    EXPECT_EQ(world.saved->GetMoneyScore(), 900);
    std::optional<engine::PrefValue> stored;
    ASSERT_TRUE(otherCopy.Read(SaveDataString::saveMoneyScore, stored));
    EXPECT_EQ(stored, engine::PrefValue(900));
    EXPECT_FALSE(world.interface->moneyNewHighscore->activeSelf());
}

// A hit that is not fatal takes 3 health to 2 and shows the hurt flash, which is gone four frames
// later.
TEST_F(RunProgression, HitsCostOneHealthEachUntilTheLast) {
    world.Frames(GameWorld::countdownFrames);
    world.game->PlayerHit();
    EXPECT_EQ(world.game->playerHP, 2);
    EXPECT_FALSE(world.game->isGameOver);
    EXPECT_TRUE(world.interface->displayPlayerHurt->activeSelf());
    EXPECT_EQ(world.interface->gameplayPlayerHP->text, "2 / 3");
    world.Frames(4);
    EXPECT_FALSE(world.interface->displayPlayerHurt->activeSelf()) << "the hurt flash lasts half a second";
}

TEST_F(RunProgression, ReviveRestoresExactlyTheGivenHealthAndCountsDownAgain) {
    world.Frames(GameWorld::countdownFrames);
    world.game->SaveNewWaveLevel();
    world.game->AddMoney(300, {});
    world.game->playerHP = 1;
    world.game->PlayerHit();
    // Released after the fatal hit, so this enemy is still there for the revive to clear. Its 100
    // on top of the 300 gives the 400 expected below.
    engine::SceneObject& lateEnemy = world.ReleaseEnemy({0.0f, 0.0f, 0.0f});
    world.interface->panelWaveLevel->SetActive(false);

    world.game->PlayerRevive(2);
    EXPECT_FALSE(world.game->isGameOver);
    EXPECT_EQ(world.game->playerHP, 2) << "the given health, not the maximum of 3";
    EXPECT_FALSE(lateEnemy.activeSelf());
    EXPECT_EQ(world.game->updateMoney, 400)
        << "the revive clears enemies after the run is back on, so they pay";
    EXPECT_TRUE(PanelOpen("Panel Cooldown"));
    EXPECT_TRUE(world.scene.Find("HUD")->activeSelf());
    EXPECT_EQ(world.interface->chanceRevive, 1);
    EXPECT_EQ(world.MusicPlays("bgmRiding"), 2) << "looping from the start, then once more after the revive";
    // The level reached before death is kept; a revive continues the run instead of restarting it.
    EXPECT_EQ(world.game->waveLevel, 2);
    world.Frames(GameWorld::countdownFrames);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(world.interface->panelWaveLevel->activeSelf()) << "no wave banner after a revive";
}

}  // namespace
