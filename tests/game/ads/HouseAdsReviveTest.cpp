/*
 * Plays a game over and two revive attempts on the real riding scene with the game's own ad
 * platform. Taps go through the scripted input to widgets looked up by name, and the ad's close
 * button is found in the same scene as the game's buttons. Ad lengths are set short, and the waits
 * between taps are chosen to fall just before or after them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "TestDataFolder.h"
#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/run/GameManager.h"
#include "game/scenes/RidingScene.h"
#include "services/ads/HouseAds.h"

namespace {

// A fixed step, so that waits given in seconds always come to the same number of frames.
constexpr float frameSeconds = 1.0f / 30.0f;

// The real riding scene over the game's own ad platform, played with taps the way a player does:
// each frame reads input, runs the scene, then polls the platform.
class HouseAdsRevive : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::InitState(5);
        engine::Input::SetSource(&input);
        engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
        engine::Audio::UseNullBackend();
        engine::PlayerPrefs::Open(TestDataFolder("game-tests-house-ads"));
        // These times set the waits in the test: a load takes 3 frames, the interstitial runs 1
        // second, and the rewarded ad can be closed after 0.5 seconds but earns its reward only
        // after 2.
        services::ads::HouseAdsSettings settings;
        settings.loadLatencyFrames = 3;
        settings.interstitialSeconds = 1.0f;
        settings.rewardedSeconds = 2.0f;
        settings.rewardedCloseSeconds = 0.5f;
        // The platform asks for the scene when it needs it. The lambda refers to the fixture's
        // member, so the platform must not outlive the fixture.
        platform =
            std::make_unique<services::ads::HouseAds>(settings, [this]() -> engine::Scene& { return scene; });
        services::ads::AdPlatform::SetCurrent(platform.get());
        BuildRidingScene(scene);
    }
    // The platform goes first, while the scene it works on still exists. Input is reset because
    // its source is a member of this fixture.
    void TearDown() override {
        platform.reset();
        engine::Input::Reset();
        engine::PlayerPrefs::Close();
    }
    void Seconds(float seconds) {
        // Rounded, because 1/30 is not exact in a float and cutting off could lose a frame: 1.1
        // seconds give 33 frames, frameSeconds gives 1.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / frameSeconds)); ++frame) {
            engine::Input::BeginFrame();
            loop.Step(scene, frameSeconds);
            platform->Poll();
        }
    }
    // Presses at the middle of the widget for one frame and releases in the next, so a tap takes
    // two frames. A failed assertion here leaves only this helper, and the test goes on.
    void Tap(const std::string& name) {
        engine::SceneObject* widget = scene.Find(name);
        ASSERT_TRUE(widget && !widget->IsDestroyed()) << name;
        const engine::UiPlacement placement = widget->GetComponent<engine::UiRect>()->CanvasPlacement();
        input.Press(engine::Canvas::Of(*widget)->CanvasToScreen((placement.Min() + placement.Max()) * 0.5f));
        Seconds(frameSeconds);
        input.Release();
        Seconds(frameSeconds);
    }
    GameManager& EndTheRun() {
        // Enough for the countdown and for the first loads of 3 frames.
        Seconds(4.0f);
        GameManager& game = *GameManager::Ins();
        while (!game.isGameOver) {
            game.PlayerHit();
        }
        Seconds(frameSeconds);
        return game;
    }

    engine::LogCapture log;
    engine::ScriptedInput input;
    engine::Scene scene{"Riding", 1};
    std::unique_ptr<services::ads::HouseAds> platform;
    engine::FrameLoop loop;
};

TEST_F(HouseAdsRevive, InterstitialAtGameOverThenTheRewardedAdRevivesOnlyWhenWatchedToTheEnd) {
    GameManager& game = EndTheRun();
    ASSERT_TRUE(platform->IsShowingFullScreenAd()) << "the interstitial covers the game-over screen";
    // Past the interstitial's 1 second, so its close button can be tapped.
    Seconds(1.1f);
    Tap("HouseAdClose");
    EXPECT_FALSE(platform->IsShowingFullScreenAd());

    Tap("Button Revive");
    ASSERT_TRUE(platform->IsShowingFullScreenAd());
    // Between 0.5 and 2 seconds: the ad can be closed already but has not earned its reward.
    Seconds(0.6f);
    Tap("HouseAdClose");
    EXPECT_FALSE(platform->IsShowingFullScreenAd());
    EXPECT_TRUE(game.isGameOver) << "closed before its countdown ended, the ad earns nothing";

    // Six frames, more than the 3 a fresh load takes.
    Seconds(0.2f);
    Tap("Button Revive");
    ASSERT_TRUE(platform->IsShowingFullScreenAd()) << "a fresh rewarded ad came after the early close";
    // 63 frames against the 60 of the full countdown, so this time the reward is earned.
    Seconds(2.1f);
    Tap("HouseAdClose");
    EXPECT_FALSE(game.isGameOver);
    EXPECT_EQ(game.playerHP, 3);
    // The early close and the full watch both log this line.
    EXPECT_EQ(log.Count("Rewarded ad full screen content closed."), 2);
    Seconds(4.0f);
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "play goes on after the revive's countdown";
}

}  // namespace
