/*
 * Places enemies, pickups and the upgrade gate right on the player and checks what one frame of
 * contact does to health, money, effects, sounds and screens. What an enemy does depends on the
 * player's state: it hurts, dies against the shield, or just vanishes during immunity. Pickups and
 * effects come from pools whose copies are switched on and off, so an active copy means one in
 * use. Tests set the player's state first, then place the object, then run the frame in which the
 * two meet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlayerWorld.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "game/ambience/CameraManager.h"
#include "game/interface/InterfaceManager.h"
#include "game/player/Player.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjects.h"
#include "game/pools/PrefabCopy.h"
#include "game/run/GameManager.h"

using engine::SceneObject;
using engine::Time;
using engine::Vec3;

namespace {

class PlayerContact : public ::testing::Test {
protected:
    void SetUp() override {
        rig.PastCountdown();
        rig.Frames(1);
    }

    // Objects created here overlap the player at once, so the next frame brings the contact
    // without any riding.
    Vec3 AtPlayer() const { return rig.player->transform().position(); }
    GameManager& Game() { return *rig.world.game; }
    int Pickups() const { return rig.world.EffectPlays("clipSfxPlayerPickUp"); }
    // Counts the copies in use; a used-up copy stays in the pool's list, switched off.
    static int Active(const PoolingObjects& pool) {
        int active = 0;
        for (const auto& copy : pool.listObjectToPool) {
            active += copy->activeSelf() ? 1 : 0;
        }
        return active;
    }
    // Returns the first effect in use, or null if none is showing, so callers check the pointer
    // before reading it.
    static const engine::ParticleSystem* ShownEffect(const PoolingObjects& pool) {
        for (const auto& copy : pool.listObjectToPool) {
            if (copy->activeSelf()) {
                return copy->GetComponent<engine::ParticleSystem>();
            }
        }
        return nullptr;
    }

    PlayerWorld rig;
};

TEST_F(PlayerContact, AnEnemyCostsAHealthPointShakesTwiceAsHardAndStartsTheBlinkingImmunity) {
    SceneObject& enemy = rig.world.ReleaseEnemy(AtPlayer());
    rig.Frames(1);
    EXPECT_FALSE(enemy.activeSelf());
    EXPECT_EQ(Game().playerHP, Game().maxPlayerHP - 1);
    // Money tells the two ways of losing an enemy apart: 0 here, 100 when the shield kills it.
    EXPECT_EQ(Game().updateMoney, 0) << "an enemy that rides into the player pays nothing";
    const CameraManager& camera = *rig.world.cameraManager;
    EXPECT_FLOAT_EQ(rig.world.noise->amplitudeGain, 2.0f * camera.shakeAmplitude);
    EXPECT_FLOAT_EQ(rig.world.noise->frequencyGain, 2.0f * camera.shakeFrequency);
    EXPECT_TRUE(rig.player->isPlayerImmune);
    for (const engine::SpriteRenderer* sprite : rig.player->spriteRenderer) {
        EXPECT_EQ(sprite->color, rig.player->clrPlayerGotHit);
    }
    EXPECT_EQ(rig.world.EffectPlays("clipSfxPlayerHit"), 1);

    // Long enough for the immunity to run out. The loop then checks that the blinking leaves
    // neither the hit colour nor a hidden sprite behind.
    rig.Frames(16);
    EXPECT_FALSE(rig.player->isPlayerImmune);
    for (size_t i = 0; i < rig.player->spriteRenderer.size(); ++i) {
        EXPECT_EQ(rig.player->spriteRenderer[i]->color, rig.player->listDefaultColorImgPlayer[i]);
        EXPECT_TRUE(rig.player->spriteRenderer[i]->enabled);
    }
}

TEST_F(PlayerContact, AnEnemyTouchingTheShieldDiesWithItsRewardAndThePlayerIsUnhurt) {
    // Sets the remaining time directly instead of taking a pickup. The next frame turns the shield
    // on, and this must happen before the enemy is released or the contact would hurt the player.
    rig.player->utilShieldDuration = 5.0f;
    rig.Frames(1);
    ASSERT_TRUE(rig.player->isPlayerShield);
    ASSERT_TRUE(rig.player->playerShield->activeSelf());
    SceneObject& enemy = rig.world.ReleaseEnemy(AtPlayer());
    rig.Frames(1);
    EXPECT_FALSE(enemy.activeSelf());
    EXPECT_EQ(Game().playerHP, Game().maxPlayerHP);
    EXPECT_EQ(Game().updateMoney, 100) << "the enemy's death pays";
    EXPECT_EQ(rig.world.EffectPlays("clipSfxEnemyDie"), 1);
    EXPECT_FALSE(rig.player->isPlayerImmune) << "no blinking";
}

TEST_F(PlayerContact, DuringImmunityAnEnemyJustVanishes) {
    // Starts the immunity alone: full health and no hit sound are expected below, so this call may
    // neither cost a point nor play the sound.
    rig.player->PlayerGotHit();
    SceneObject& enemy = rig.world.ReleaseEnemy(AtPlayer());
    rig.Frames(1);
    EXPECT_FALSE(enemy.activeSelf());
    EXPECT_EQ(Game().playerHP, Game().maxPlayerHP);
    EXPECT_EQ(Game().updateMoney, 0);
    EXPECT_EQ(rig.world.EffectPlays("clipSfxPlayerHit"), 0);
}

TEST_F(PlayerContact, HealthPickupsHealOnePointButNeverAboveTheMaximum) {
    rig.world.pools->SpawnPickUpHp(AtPlayer(), 0.0f);
    rig.Frames(1);
    EXPECT_EQ(Game().playerHP, Game().maxPlayerHP);
    EXPECT_EQ(Pickups(), 1) << "a full player still takes the pickup, with its sound";
    EXPECT_EQ(Active(*rig.pickUpHpParticles), 1) << "and its effect";
    EXPECT_EQ(Active(*rig.world.pools->poolObjPickUpHP), 0) << "used up";

    // Low enough to leave room for healing, so the second pickup shows a gain of exactly one
    // point.
    Game().playerHP = 1;
    rig.world.pools->SpawnPickUpHp(AtPlayer(), 0.0f);
    rig.Frames(1);
    EXPECT_EQ(Game().playerHP, 2);
    EXPECT_EQ(Pickups(), 2);
}

// Names the members that belong to one power-up, as pointers to members, so a single test body
// covers the four of them. A new power-up needs a row in the table, not another test.
struct PowerUpCase {
    const char* name;
    PoolingObjects* PoolManager::*pickUps;
    float Player::*remaining;
    float Player::*fullLength;
    engine::Rgba Player::*effectColour;
    SceneObject* Player::*part;
    PowerUpGauge InterfaceManager::*gauge;
};

class PowerUpPickup : public PlayerContact, public ::testing::WithParamInterface<PowerUpCase> {};

TEST_P(PowerUpPickup, RestartsItsFullLengthShowsItsPartAndItsGaugeAndRunsOut) {
    const PowerUpCase& powerUp = GetParam();
    Player& player = *rig.player;
    // Some time must be left over, or restarting the clock and adding to it would give the same
    // result.
    player.*powerUp.remaining = 3.0f;
    SceneObject* pickUp = (rig.world.pools->*powerUp.pickUps)->GetPooledObject();
    ASSERT_NE(pickUp, nullptr);
    // Positioned before it is switched on, so it never collides at the place where its last use
    // left it.
    pickUp->transform().SetPosition(AtPlayer());
    pickUp->SetActive(true);
    rig.Frames(1);
    // One frame has already been counted down in the frame that took the pickup, hence the
    // subtraction.
    EXPECT_NEAR(player.*powerUp.remaining, player.*powerUp.fullLength - GameWorld::frameSeconds, 1e-4f)
        << "restarted at its full length, not added to the 3 s left";
    EXPECT_TRUE((player.*powerUp.part)->activeSelf());
    EXPECT_FLOAT_EQ((rig.world.interface->*powerUp.gauge).duration, player.*powerUp.fullLength);
    EXPECT_EQ(Pickups(), 1);
    const engine::ParticleSystem* effect = ShownEffect(*rig.pickUpUtilsParticles);
    ASSERT_NE(effect, nullptr);
    // The effect pool is shared by the power-ups, so the colour is what shows that this one's
    // effect was started.
    EXPECT_EQ(effect->startColor, player.*powerUp.effectColour);

    // Rounded up to whole frames. One frame of the time had passed before, so the total is past
    // the full length even when that divides evenly.
    rig.Frames(static_cast<int>(std::ceil(player.*powerUp.fullLength / GameWorld::frameSeconds)));
    EXPECT_FALSE((player.*powerUp.part)->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    PowerUps, PowerUpPickup,
    ::testing::Values(PowerUpCase{"Auto", &PoolManager::poolObjPickUpAuto, &Player::utilAutoDuration,
                                  &Player::utilAutoDurationTime, &Player::startAutoColorParticle,
                                  &Player::playerAuto, &InterfaceManager::gaugeAuto},
                      PowerUpCase{"Circle", &PoolManager::poolObjPickUpCircle, &Player::utilCircleDuration,
                                  &Player::utilCircleDurationTime, &Player::startCircleColorParticle,
                                  &Player::playerCircle, &InterfaceManager::gaugeCircle},
                      PowerUpCase{"Drone", &PoolManager::poolObjPickUpDrone, &Player::utilDroneDuration,
                                  &Player::utilDroneDurationTime, &Player::startDroneColorParticle,
                                  &Player::playerDrone, &InterfaceManager::gaugeDrone},
                      PowerUpCase{"Shield", &PoolManager::poolObjPickUpShield, &Player::utilShieldDuration,
                                  &Player::utilShieldDurationTime, &Player::startShieldColorParticle,
                                  &Player::playerShield, &InterfaceManager::gaugeShield}),
    [](const ::testing::TestParamInfo<PowerUpCase>& info) { return info.param.name; });

TEST_F(PlayerContact, TheRingShowsTheChildOfTheBulletPowerItWasTakenAtAndKeepsIt) {
    Game().playerBulletPower = LevelBulletPower::level3;
    rig.world.pools->SpawnPickUpCircle(AtPlayer(), 0.0f);
    rig.Frames(1);
    const SceneObject& ring = *rig.player->playerCircle;
    ASSERT_EQ(ring.childCount(), 5);
    for (int level = 0; level < ring.childCount(); ++level) {
        // Level 3 belongs to child 2, as children count from 0; the other four must be off.
        EXPECT_EQ(ring.GetChild(level).activeSelf(), level == 2) << "child " << level;
    }
    for (const SceneObject* gem : ring.GetChild(2).children()) {
        // Asks for the whole chain of parents, so it also fails if the ring itself is switched
        // off.
        EXPECT_TRUE(gem->activeInHierarchy());
    }
    // Raises the bullet power while the ring is out. The ring picks its child when it is taken and
    // must not follow later changes.
    Game().SetEnumLevelSkills(5);
    rig.Frames(2);
    EXPECT_TRUE(ring.GetChild(2).activeSelf()) << "a later upgrade leaves the ring as it was taken";
    EXPECT_FALSE(ring.GetChild(3).activeSelf());

    // A value that matches none of the levels. The ring is still showing child 2, so this pickup
    // has to switch that off as well as fall back to child 0.
    Game().playerBulletPower = static_cast<LevelBulletPower>(35);
    rig.world.pools->SpawnPickUpCircle(AtPlayer(), 0.0f);
    rig.Frames(1);
    EXPECT_TRUE(ring.GetChild(0).activeSelf()) << "a power outside the levels shows the first ring";
    EXPECT_FALSE(ring.GetChild(2).activeSelf());
}

TEST_F(PlayerContact, TheGateOpensTheUpgradeOfferOnceThenClosesAndGoesFiveSecondsLater) {
    SceneObject& gate = PrefabCopy::Make(rig.world.scene, Game().TriggerLevelUpPlayer);
    gate.transform().SetPosition(AtPlayer());
    // Turns false once the gate is destroyed. The plain reference must not be used after that, so
    // the last checks go through this one.
    const engine::ObjectRef<SceneObject> gateRef(&gate);
    rig.Frames(1);
    EXPECT_EQ(rig.world.EffectPlays("clipSfxPlayerTriggerUpSkill"), 1);
    EXPECT_TRUE(rig.world.interface->mainPanelUpgrade->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.0f) << "the offer freezes the game";
    // With its collider off the gate cannot be taken a second time while it is still closing.
    EXPECT_FALSE(gate.GetComponent<engine::Collider2D>()->enabled());
    EXPECT_TRUE(gate.GetComponent<engine::Animator>()->IsPlaying("close"));

    // The offer stopped the clock and nobody answers it here, so the test starts time again by
    // hand.
    Time::timeScale = 1.0f;
    // These 39 frames end just short of five seconds and the next two pass it, which pins the
    // removal to within two frames.
    rig.Frames(39);
    EXPECT_TRUE(gateRef) << "4.9 s after the pass the gate is still there";
    rig.Frames(2);
    EXPECT_FALSE(gateRef);
    EXPECT_EQ(rig.world.EffectPlays("clipSfxPlayerTriggerUpSkill"), 1);
}

// The fatal hit and the gate in one physics step: the game-over screen stays, with its buttons.
TEST_F(PlayerContact, AGateTakenInTheStepOfTheFatalHitLeavesTheGameOverScreenUp) {
    Game().playerHP = 1;
    rig.world.ReleaseEnemy(AtPlayer());
    // Enemy and gate are both in place before the single frame runs, so both contacts fall in the
    // same step.
    PrefabCopy::Make(rig.world.scene, Game().TriggerLevelUpPlayer).transform().SetPosition(AtPlayer());
    rig.Frames(1);
    ASSERT_TRUE(Game().isGameOver);
    EXPECT_TRUE(rig.world.scene.Find("Panel Gameover")->activeInHierarchy());
    EXPECT_FALSE(rig.world.interface->mainPanelUpgrade->activeSelf());
    // Further frames would reveal an offer that opens late and replaces the screen.
    rig.Frames(3);
    EXPECT_TRUE(rig.world.scene.Find("Panel Gameover")->activeInHierarchy());
}

// The parameter is the number of sprites that blink.
class ImmunityLength : public PlayerContact, public ::testing::WithParamInterface<int> {};

// Frames of 0.1 s, so each blink lasts exactly one frame.
TEST_P(ImmunityLength, LastsATenthOfASecondPerSpriteForWholePassesOfTenBlinks) {
    const int sprites = GetParam();
    Player& player = *rig.player;
    std::vector<engine::SpriteRenderer*> blinking;
    for (int i = 0; i < sprites; ++i) {
        SceneObject& part = rig.world.scene.CreateObject("part");
        blinking.push_back(&part.AddComponent<engine::SpriteRenderer>());
    }
    player.spriteRenderer = blinking;
    // Colours are matched to sprites by index, so this list must be as long as the one assigned
    // above.
    player.listDefaultColorImgPlayer.assign(static_cast<size_t>(sprites), engine::Rgba::White());
    player.PlayerGotHit();
    int frames = 0;
    // The upper bound ends the loop if the immunity never does; the count of 100 then fails the
    // comparison below.
    while (player.isPlayerImmune && frames < 100) {
        rig.Frames(1, 0.1f);
        ++frames;
    }
    // Ten divided by the sprite count, rounded up. Three sprites need (10 + 2) / 3 = 4 passes,
    // which makes 12 blinks; five need (10 + 4) / 5 = 2 passes and 10 blinks.
    const int passes = (10 + sprites - 1) / sprites;
    EXPECT_EQ(frames, sprites * passes);
}

// Counts 1, 2 and 5 divide ten and give 10 frames, while 3 and 4 do not and give 12, so both the
// even and the rounded-up case are covered.
INSTANTIATE_TEST_SUITE_P(OneToFiveSprites, ImmunityLength, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
