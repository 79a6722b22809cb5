/*
 * Follows a revive from the button to the player's health over the scripted ad platform. The
 * button's call reaches the ad object, the platform answers when it is polled at the end of a
 * frame, and an earned reward runs the closed action, which revives through the GameManager. One
 * fixture binds that action by hand in a small game world, the other takes the binding that the
 * riding scene builds. A press therefore shows its result only after a frame has run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "GameWorld.h"
#include "TestDataFolder.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/ads/AdObjects.h"
#include "game/interface/InterfaceManager.h"
#include "game/run/GameManager.h"
#include "game/scenes/RidingScene.h"
#include "services/ads/ScriptedAdPlatform.h"

using Script = services::ads::ScriptedAdPlatform::ShowScript;

namespace {

// The health a revive gives back in this scene.
constexpr int reviveHealth = 3;

// A run that has just ended, with the ad object bound the way the riding scene binds it: the
// rewarded ad's closed action revives the player.
class AdsRevive : public ::testing::Test {
protected:
    // The platform has to be current before the ad object's first frame, which requests the ads.
    // The frames then pass the opening countdown, the hits end the run, and the last frame lets
    // the interstitial of the game-over screen close before a test presses revive.
    void SetUp() override {
        services::ads::AdPlatform::SetCurrent(&platform);
        AddAdObjects(world.scene, AdsSceneValues{}, [] {
            if (GameManager* game = GameManager::Ins()) {
                game->PlayerRevive(reviveHealth);
            }
        });
        Frames(GameWorld::countdownFrames + 1);
        while (!world.game->isGameOver) {
            world.game->PlayerHit();
        }
        Frames(1);
    }
    // The platform is polled after the scene's step, so its answers take effect at the end of that
    // frame.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            world.Frames(1);
            platform.Poll();
        }
    }
    void PressRevive() {
        world.interface->PressShowRewardedAds();
        Frames(1);
    }
    bool PanelOpen(const char* name) const { return world.scene.Find(name)->activeInHierarchy(); }

    // Declared before the world and so destroyed after it: the ad objects in the world's scene go
    // while the platform still exists.
    services::ads::ScriptedAdPlatform platform;
    GameWorld world;
};

TEST_F(AdsRevive, WatchedRewardedAdBringsThePlayerBackWithTheScenesHealth) {
    ASSERT_TRUE(PanelOpen("Panel Gameover"));
    // Switched on by the test, so the check below tells that the first revive leaves the button
    // on.
    world.interface->buttonPlayerRevive->SetActive(true);
    PressRevive();

    EXPECT_FALSE(world.game->isGameOver);
    EXPECT_EQ(world.game->playerHP, reviveHealth);
    // chanceRevive starts at 2 and a revive takes one off.
    EXPECT_EQ(world.interface->chanceRevive, 1);
    EXPECT_TRUE(world.interface->buttonPlayerRevive->activeSelf());
    EXPECT_FALSE(PanelOpen("Panel Gameover"));
    EXPECT_TRUE(PanelOpen("Panel Cooldown"));
    Frames(GameWorld::countdownFrames);
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "play goes on after the countdown";
}

TEST_F(AdsRevive, AdClosedEarlyRevivesNobodyAndTheNextAdCanStillRevive) {
    platform.ScriptShow(services::ads::AdFormat::Rewarded, Script::ClosedEarly);
    PressRevive();
    EXPECT_TRUE(world.game->isGameOver);
    EXPECT_EQ(world.game->playerHP, 0);
    // An ad that earns nothing costs no chance, so this is still the starting value.
    EXPECT_EQ(world.interface->chanceRevive, 2);
    EXPECT_TRUE(PanelOpen("Panel Gameover"));

    // The press already ran the frame that closed the ad and requested a new one; this frame fills
    // that request.
    Frames(1);
    PressRevive();
    EXPECT_FALSE(world.game->isGameOver);
    EXPECT_EQ(world.game->playerHP, reviveHealth);
}

// The button stays on after the first and second revive and goes off with the third.
TEST_F(AdsRevive, ThirdReviveHidesTheReviveButton) {
    world.interface->buttonPlayerRevive->SetActive(true);
    for (int revive = 1; revive <= 3; ++revive) {
        PressRevive();
        ASSERT_FALSE(world.game->isGameOver);
        EXPECT_EQ(world.interface->buttonPlayerRevive->activeSelf(), revive < 3) << "revive " << revive;
        // These frames also load the next rewarded ad. The run is then ended again, and the frame
        // after it clears that game over's interstitial off the screen for the next press.
        Frames(GameWorld::countdownFrames);
        while (!world.game->isGameOver) {
            world.game->PlayerHit();
        }
        Frames(1);
    }
}

// The real riding scene, its ad object and its binding.
class AdsInTheRidingScene : public ::testing::Test {
protected:
    // The clock, random numbers, screen, audio, saved values and current platform are shared by
    // the whole process, so they are set before the scene is built. The fixed seed repeats the
    // same run each time.
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::InitState(11);
        engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
        engine::Audio::UseNullBackend();
        engine::PlayerPrefs::Open(TestDataFolder("game-tests-ads"));
        services::ads::AdPlatform::SetCurrent(&platform);
        BuildRidingScene(scene);
    }
    void TearDown() override { engine::PlayerPrefs::Close(); }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            loop.Step(scene, 1.0f / 30.0f);
            platform.Poll();
        }
    }

    engine::LogCapture log;
    services::ads::ScriptedAdPlatform platform;
    engine::Scene scene{"Riding", 1};
    engine::FrameLoop loop;
};

// Game over brings the interstitial; the revive button plays the rewarded ad, whose closed action
// is the scene's revive.
TEST_F(AdsInTheRidingScene, GameOverShowsTheInterstitialAndTheReviveButtonPlaysTheRewardedAd) {
    // 120 steps of 1/30 second make four seconds, enough for the countdown to pass and the first
    // ads to load.
    Frames(120);
    GameManager& game = *GameManager::Ins();
    while (!game.isGameOver) {
        game.PlayerHit();
    }
    // Logged during the hit that ends the run; no frame has to pass first.
    EXPECT_TRUE(log.Contains("Showing interstitial ad."));
    Frames(1);
    // Runs the button's handlers directly, so this checks what the scene bound to it and not the
    // tap itself.
    for (const auto& click : scene.Find("Button Revive")->GetComponent<engine::Button>()->onClick) {
        click();
    }
    Frames(1);
    EXPECT_FALSE(game.isGameOver);
    EXPECT_EQ(game.playerHP, 3);

    using services::ads::AdFormat;
    // The order tells the story: both full-screen ads at start, the interstitial again after game
    // over, the rewarded ad again after the revive.
    std::vector<AdFormat> loads;
    for (const auto& request : platform.loadRequests()) {
        loads.push_back(request.format);
    }
    EXPECT_EQ(loads, (std::vector{AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Interstitial,
                                  AdFormat::Rewarded}))
        << "no banner during a run, and a fresh ad after each show";
}

}  // namespace
