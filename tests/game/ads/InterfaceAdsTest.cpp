/*
 * Checks that the game's interface asks for the right ad at the right moment: an interstitial at
 * game over, a rewarded ad from the revive button. The show requests recorded by the scripted
 * platform are counted by format, and a frame has to run before an ad's outcome reaches the game.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameWorld.h"
#include "engine/ui/Button.h"
#include "game/ads/AdObjects.h"
#include "game/interface/InterfaceManager.h"
#include "game/run/GameManager.h"
#include "services/ads/ScriptedAdPlatform.h"

namespace {

using services::ads::AdFormat;

// The riding world with the scene's ad object on the scripted platform, the rewarded ad's closed
// action reviving the player with three health.
class InterfaceAds : public ::testing::Test {
protected:
    void SetUp() override {
        services::ads::AdPlatform::SetCurrent(&platform);
        AddAdObjects(world.scene, AdsSceneValues{}, [] { GameManager::Ins()->PlayerRevive(3); });
        Frames(GameWorld::countdownFrames);
    }
    // Clears the shared pointer before the fixture's platform is destroyed.
    void TearDown() override { services::ads::AdPlatform::SetCurrent(nullptr); }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            world.Frames(1);
            platform.Poll();
        }
    }
    int Shows(AdFormat format) const {
        const auto& shows = platform.showRequests();
        return static_cast<int>(std::count(shows.begin(), shows.end(), format));
    }
    void GameOver() {
        // With one health left, a single hit ends the run.
        world.game->playerHP = 1;
        world.game->PlayerHit();
    }

    services::ads::ScriptedAdPlatform platform;
    GameWorld world;
};

TEST_F(InterfaceAds, TheGameOverScreenShowsAnInterstitial) {
    EXPECT_EQ(Shows(AdFormat::Interstitial), 0);
    GameOver();
    // No frame has run since the hit, so the show is requested within it.
    EXPECT_EQ(Shows(AdFormat::Interstitial), 1);
    EXPECT_EQ(Shows(AdFormat::Rewarded), 0);
}

TEST_F(InterfaceAds, TheReviveButtonPlaysTheRewardedAdWhoseRewardRevives) {
    GameOver();
    // Lets the interstitial close before the rewarded ad is asked for.
    Frames(1);
    for (const auto& click : world.interface->buttonPlayerRevive->GetComponent<engine::Button>()->onClick) {
        click();
    }
    EXPECT_EQ(Shows(AdFormat::Rewarded), 1);
    Frames(1);
    EXPECT_FALSE(world.game->isGameOver);
    EXPECT_EQ(world.game->playerHP, 3);
    EXPECT_EQ(world.interface->chanceRevive, 1);
}

}  // namespace
