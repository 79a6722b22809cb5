/*
 * Follows a rewarded ad from the button press to the revived player. The fixture puts a scripted
 * ad platform in place, adds ad objects whose closed action calls PlayerRevive, plays through the
 * countdown and hits the player until the run is over. Each test then presses revive and looks at
 * the health, the chances left and the panels.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/core/Time.h"
#include "game/managers/GameManager.h"
#include "game/managers/InterfaceManager.h"
#include "game/managers/ads/AdObjects.h"
#include "game/managers/ads/AdsScript.h"
#include "services/ads/ScriptedAdPlatform.h"

using Script = services::ads::ScriptedAdPlatform::ShowScript;

namespace {

// The health a revive gives back in this scene.
constexpr int reviveHealth = 3;

// A run that has just ended, with the ad object bound the way the riding scene binds it: the
// rewarded ad's closed action revives the player.
class AdsRevive : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the ad objects are added, so that none of them can meet a platform left by
        // an earlier test.
        services::ads::AdPlatform::SetCurrent(&platform);
        AddAdObjects(world.scene, AdsSceneValues{}, [] {
            // The manager is looked up when the ad closes, not when the action is bound, and
            // without one the action does nothing.
            if (GameManager* game = GameManager::Ins()) {
                game->PlayerRevive(reviveHealth);
            }
        });
        Frames(GameWorld::countdownFrames + 1);
        // Hitting until the run ends keeps the setup independent of the starting health, as long
        // as PlayerHit goes on lowering it.
        while (!world.game->isGameOver) {
            world.game->PlayerHit();
        }
        Frames(1);
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // The world advances one frame at a time so that each frame gets its own Poll; passing
            // the whole count would leave a single Poll at the end.
            world.Frames(1);
            platform.Poll();
        }
    }
    // What the revive button does.
    void PressRevive() {
        AdsScript::ins.Get()->LoadRewardedAd();
        Frames(1);
    }
    // Asks for activeInHierarchy, so a panel under a switched-off parent counts as closed. The
    // name must exist, as the result of Find is used unchecked.
    bool PanelOpen(const char* name) const { return world.scene.Find(name)->activeInHierarchy(); }

    // Declared before world so that it is destroyed after it.
    services::ads::ScriptedAdPlatform platform;
    GameWorld world;
};

TEST_F(AdsRevive, WatchedRewardedAdBringsThePlayerBackWithTheScenesHealth) {
    ASSERT_TRUE(PanelOpen("Panel Gameover"));
    // Switched on by hand, so the later check shows that a first revive leaves the button on.
    world.interface->buttonPlayerRevive->SetActive(true);
    PressRevive();

    EXPECT_FALSE(world.game->isGameOver);
    EXPECT_EQ(world.game->playerHP, reviveHealth);
    EXPECT_EQ(world.interface->chanceRevive, 1);
    EXPECT_TRUE(world.interface->buttonPlayerRevive->activeSelf());
    EXPECT_FALSE(PanelOpen("Panel Gameover"));
    EXPECT_TRUE(PanelOpen("Panel Cooldown"));
    Frames(GameWorld::countdownFrames);
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "play goes on after the countdown";
}

TEST_F(AdsRevive, AdClosedEarlyRevivesNobodyAndTheNextAdCanStillRevive) {
    // The script covers one show: the second press below revives without a new script.
    platform.ScriptShow(services::ads::AdFormat::Rewarded, Script::ClosedEarly);
    PressRevive();
    EXPECT_TRUE(world.game->isGameOver);
    EXPECT_EQ(world.game->playerHP, 0);
    EXPECT_EQ(world.interface->chanceRevive, 2);
    EXPECT_TRUE(PanelOpen("Panel Gameover"));

    Frames(1);
    PressRevive();
    EXPECT_FALSE(world.game->isGameOver);
    EXPECT_EQ(world.game->playerHP, reviveHealth);
}

TEST_F(AdsRevive, ThirdReviveHidesTheReviveButton) {
    world.interface->buttonPlayerRevive->SetActive(true);
    for (int revive = 1; revive <= 3; ++revive) {
        PressRevive();
        ASSERT_FALSE(world.game->isGameOver);
        EXPECT_EQ(world.interface->buttonPlayerRevive->activeSelf(), revive < 3) << "revive " << revive;
        // The countdown is played out before the next hits, so each round ends a run that was
        // really under way.
        Frames(GameWorld::countdownFrames);
        while (!world.game->isGameOver) {
            world.game->PlayerHit();
        }
        Frames(1);
    }
}

}  // namespace
