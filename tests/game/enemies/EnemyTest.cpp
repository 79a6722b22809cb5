/*
 * Follows enemies from release to death: the short time in which shots do nothing, damage and the
 * health bar, the money and effects of a kill, clearing at game over, and the pickups left behind.
 * Shots take their damage from the GameManager, so tests steer the outcome through its fields. The
 * drop tests skip the shooting and end enemies directly, then compare the counts with the expected
 * share of draws.
 */
#include <gtest/gtest.h>

#include <map>

#include "GameWorld.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Animator.h"
#include "game/enemies/Enemy.h"
#include "game/player/PickUpItems.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjects.h"
#include "game/run/GameManager.h"

using engine::SceneObject;

namespace {

class EnemyLife : public ::testing::Test {
protected:
    // Damage 20 against the enemy's 30 health makes the second counted shot the killing one. A
    // drop chance of 0 keeps pickups out of the tests that are not about them.
    void SetUp() override {
        world.Frames(GameWorld::countdownFrames);
        world.game->bulletPlayerDamage = 20;
        world.game->percentageSpawnUtil = 0;
    }
    Enemy& Brain(SceneObject& enemy) { return *enemy.GetComponent<Enemy>(); }
    const engine::TextMesh* ShownPopup() const {
        for (const auto* text : world.scene.FindObjectsOfType<engine::TextMesh>()) {
            return text;
        }
        // Null is a normal answer: the game-over test relies on it to show that no money popup
        // appeared.
        return nullptr;
    }

    GameWorld world;
};

TEST_F(EnemyLife, CannotBeHurtForHalfASecondThenTakesTheBulletDamage) {
    SceneObject& enemy = world.ReleaseEnemy({0.0f, 5.0f, 0.0f});
    world.ShootAt(enemy);
    // Still the full 30, so the first shot took nothing. Three frames later the same shot counts
    // and leaves 10.
    EXPECT_EQ(Brain(enemy).healthPoint, 30);
    EXPECT_FALSE(Brain(enemy).isEnemyCanGetHit);
    world.Frames(3);
    ASSERT_TRUE(Brain(enemy).isEnemyCanGetHit);

    world.ShootAt(enemy);
    EXPECT_EQ(Brain(enemy).healthPoint, 10);
    EXPECT_TRUE(enemy.activeSelf());
    EXPECT_EQ(world.EffectPlays("clipSfxEnemyHit"), 1);
    EXPECT_TRUE(enemy.GetComponent<engine::Animator>()->IsPlaying("hit"));
    // The bar's width is the share of health left, 10 of 30, and the drawn sprite has to agree
    // with the stored value.
    EXPECT_FLOAT_EQ(Brain(enemy).barHealthSizeWidth, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Brain(enemy).spriteRendererBarHP->DrawnSize().x, 1.0f / 3.0f);
    EXPECT_TRUE(Brain(enemy).BarHPObject->activeSelf());
    world.Frames(32);
    EXPECT_FALSE(Brain(enemy).BarHPObject->activeSelf()) << "the bar hides four seconds after the hit";
}

TEST_F(EnemyLife, DiesAtZeroHealthPayingItsMoneyWithEffects) {
    SceneObject& enemy = world.ReleaseEnemy({1.0f, 3.0f, 0.0f});
    world.Frames(4);
    world.ShootAt(enemy);
    // The first shot leaves 10 health and this one takes 20, so health falls past zero. The enemy
    // reference can still be read afterwards because the pool keeps the object and only switches
    // it off.
    world.ShootAt(enemy);
    EXPECT_FALSE(enemy.activeSelf()) << "back in its pool";
    EXPECT_EQ(world.game->updateMoney, 100);
    EXPECT_EQ(world.EffectPlays("clipSfxEnemyDie"), 1);
    EXPECT_EQ(world.EffectPlays("clipSfxEnemyHit"), 1) << "the killing hit plays the death sound only";
    EXPECT_GT(world.noise->amplitudeGain, 0.0f);
    const engine::TextMesh* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text, "+100");
    EXPECT_TRUE(popup->gameObject().activeSelf());
}

TEST_F(EnemyLife, DamageAboveTheHealthKillsAtOnce) {
    world.game->bulletPlayerDamage = 50;
    SceneObject& enemy = world.ReleaseEnemy({0.0f, 5.0f, 0.0f});
    world.Frames(4);
    world.ShootAt(enemy);
    EXPECT_FALSE(enemy.activeSelf());
    EXPECT_EQ(world.game->updateMoney, 100);
}

TEST_F(EnemyLife, EnemiesClearedAtGameOverPayNothing) {
    for (float x : {-4.0f, 0.0f, 4.0f}) {
        world.ReleaseEnemy({x, 5.0f, 0.0f});
    }
    world.Frames(1);
    // With one health left, a single hit ends the run and clears the road.
    world.game->playerHP = 1;
    world.game->PlayerHit();
    EXPECT_EQ(world.ActiveEnemies(), 0);
    EXPECT_EQ(world.game->updateMoney, 0);
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_EQ(world.EffectPlays("clipSfxEnemyDie"), 3) << "they still die with their effects";
}

// Drops are counted over many deaths with a fixed seed; each pickup falls where its enemy died, at
// the enemy's speed.
class Drops : public EnemyLife {
protected:
    // Ends each enemy through DeactiveObject, so neither bullets nor the early protection play a
    // part. The death position is copied first, to compare with where the pickup appears. A
    // counted pickup is switched off so that the next round does not count it again. A tag that
    // never dropped has no entry in the map, which callers must allow for.
    std::map<std::string, int> KillAndCountDrops(int kills) {
        std::map<std::string, int> drops;
        for (int i = 0; i < kills; ++i) {
            SceneObject& enemy = world.ReleaseEnemy({2.0f, 6.0f, 0.0f});
            world.Frames(1);
            const engine::Vec3 diedAt = enemy.transform().position();
            Brain(enemy).DeactiveObject();
            for (PickUpItems* pickUp : world.scene.FindObjectsOfType<PickUpItems>()) {
                ++drops[pickUp->gameObject().tag];
                EXPECT_EQ(pickUp->moveSpeed, world.profile.enemySpeed);
                EXPECT_EQ(pickUp->transform().position(), diedAt);
                pickUp->gameObject().SetActive(false);
            }
        }
        return drops;
    }
};

TEST_F(Drops, NoChanceNoDrops) {
    EXPECT_TRUE(KillAndCountDrops(100).empty());
}

TEST_F(Drops, AFullHealthPlayerGetsPowerUpsOnlyAndNoHealthInstead) {
    // At 100 each death passes the chance check, which leaves the kind of drop as the random part.
    world.game->percentageSpawnUtil = 100;
    const auto drops = KillAndCountDrops(300);
    EXPECT_EQ(drops.count("Hp"), 0u);
    int powerUps = 0;
    for (const char* tag : {"Auto", "Circle", "Drone", "Shield"}) {
        // The count is checked first because at() throws for a tag that never dropped. About 155
        // power-ups are expected, so an even quarter would be near 39, and 15 leaves wide room for
        // chance.
        EXPECT_GT(drops.count(tag) ? drops.at(tag) : 0, 15) << tag;
        powerUps += drops.count(tag) ? drops.at(tag) : 0;
    }
    // The power-up branch takes 27 of 51 draws at wave level 1, and 40 of its 41 values drop.
    EXPECT_NEAR(powerUps, 300.0 * 27.0 / 51.0 * 40.0 / 41.0, 30.0);
}

TEST_F(Drops, AHurtPlayerGetsHealthFromItsShareOfTheDraws) {
    world.game->percentageSpawnUtil = 100;
    world.game->waveLevel = 10;
    // Health must be below the maximum for health drops to appear. About 88 are expected from 300
    // deaths, and 30 either way is accepted.
    world.game->playerHP = 1;
    const auto drops = KillAndCountDrops(300);
    // At wave level 10 health takes 15 of 51 draws.
    EXPECT_NEAR(drops.at("Hp"), 300.0 * 15.0 / 51.0, 30.0);
}

TEST_F(Drops, TheDropChanceIsThePercentage) {
    world.game->percentageSpawnUtil = 20;
    int total = 0;
    // The player is at full health, so power-ups make up the whole total. Of 400 deaths about 80
    // pass the 20 percent chance, 27 of 51 draws bring that to about 42, and 40 of 41 to about 41.
    // Totals from 22 to 61 pass.
    for (const auto& [tag, count] : KillAndCountDrops(400)) {
        total += count;
    }
    EXPECT_NEAR(total, 400.0 * 0.2 * 27.0 / 51.0 * 40.0 / 41.0, 20.0);
}

}  // namespace
