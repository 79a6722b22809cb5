/*
 * Runs the player's weapon inside a whole game scene, held by PlayerWorld, and checks what shows
 * after each step: shot sounds, active pool copies, positions and health. The Weapon fixture first
 * takes the scene past its countdown; the tests then set fields on the gun or the player, press or
 * release the finger and advance frames. The order of these steps matters, because a power-up must
 * be seen by a frame before the volley that depends on it. The later tests follow the bullets
 * themselves: straight, homing and circling.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlayerWorld.h"
#include "engine/core/Time.h"
#include "game/enemies/Enemy.h"
#include "game/player/BulletPlayer.h"
#include "game/player/CircleRotation.h"
#include "game/player/Player.h"
#include "game/player/SpawnBulletPlayer.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjects.h"
#include "game/pools/PoolingObjectsBullet.h"
#include "game/run/GameManager.h"

using engine::SceneObject;
using engine::Time;
using engine::Vec2;

namespace {

class Weapon : public ::testing::Test {
protected:
    void SetUp() override {
        rig.PastCountdown();
        rig.PlaceBody({0.0f, -10.0f});
        rig.Frames(1);
    }

    void HoldFinger() { rig.finger.Press(rig.Screen({0.0f, -16.0f})); }
    // Counts sounds, not bullets: a volley plays the clip once however many bullets it holds. The
    // count runs on from the start of the test, so new volleys show only against an earlier
    // reading.
    int Shots() const { return rig.world.EffectPlays("clipSfxPlayerShot"); }
    // Reads the gun's first pool alone and keeps its copies in pool order, so index 0 names a
    // particular bullet only while a single copy is active.
    std::vector<Vec2> FlyingBulletPositions() const {
        std::vector<Vec2> positions;
        for (const auto& copy : rig.bullets->listObjectToPool) {
            if (copy->activeSelf()) {
                positions.push_back(copy->transform().position().XY());
            }
        }
        return positions;
    }
    static bool HasBulletAt(const std::vector<Vec2>& positions, Vec2 point) {
        for (const Vec2 position : positions) {
            if ((position - point).Magnitude() < 1e-3f) {
                return true;
            }
        }
        return false;
    }

    PlayerWorld rig;
};

// Three slots give 3 bullets from the gun and 2 x 3 = 6 from the drone, so 9 in all.
TEST_F(Weapon, AVolleyFiresOneBulletPerSlotAndTwicePerSlotFromTheDroneWithOneSound) {
    rig.gun->multiSpawnBullet = 3;
    rig.player->utilDroneDuration = 5.0f;
    // This frame has to pass before the finger goes down. Without it the first volley would leave
    // while the drone flag is still off, and only 3 bullets would fly.
    rig.Frames(1);
    ASSERT_TRUE(rig.gun->isPlayerDroneActive) << "the player switches the drone on after the frame";
    HoldFinger();
    rig.Frames(1);
    const std::vector<Vec2> flying = FlyingBulletPositions();
    ASSERT_EQ(flying.size(), 9u);
    // Comparing with the muzzles works because a bullet has not yet left its muzzle when the frame
    // that fired it ends.
    for (const SceneObject* muzzle : rig.gun->pos3Bullets) {
        EXPECT_TRUE(HasBulletAt(flying, muzzle->transform().position().XY()));
    }
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(HasBulletAt(flying, rig.gun->pos3BulletsDrone[i]->transform().position().XY()));
    }
    EXPECT_EQ(Shots(), 1);
}

// The simulated time is frames x frameSeconds, and volleys is the total expected after it with the
// finger held throughout.
struct IntervalCase {
    const char* name;
    float frameSeconds;
    float delaySpawn;
    int frames;
    int volleys;
};

class VolleyInterval : public Weapon, public ::testing::WithParamInterface<IntervalCase> {};

// In the first case 32 frames of 0.0625 s make 2 s, which holds 8 intervals of 0.25 s, hence 8
// volleys. In the second, 4 frames of 0.5 s also make 2 s, but a frame fires at most one volley,
// so 4 come out and the other 4 are dropped instead of being caught up later.
TEST_P(VolleyInterval, VolleysComeOncePerIntervalWithoutMakingUpMissedOnes) {
    const IntervalCase& interval = GetParam();
    rig.gun->delaySpawn = interval.delaySpawn;
    HoldFinger();
    rig.Frames(interval.frames, interval.frameSeconds);
    EXPECT_EQ(Shots(), interval.volleys);
    rig.finger.Release();
    // Waits just as long as the firing phase did, so a volley still due after the release would
    // show up in the count.
    rig.Frames(interval.frames, interval.frameSeconds);
    EXPECT_EQ(Shots(), interval.volleys) << "a released finger fires nothing";
}

INSTANTIATE_TEST_SUITE_P(Intervals, VolleyInterval,
                         ::testing::Values(IntervalCase{"QuarterSecondOverTwoSeconds", 0.0625f, 0.25f, 32, 8},
                                           IntervalCase{"FramesLongerThanTheInterval", 0.5f, 0.25f, 4, 4}),
                         [](const ::testing::TestParamInfo<IntervalCase>& info) { return info.param.name; });

TEST_F(Weapon, AutomaticFireShootsWithoutAFingerButNeverWhilePaused) {
    rig.player->utilAutoDuration = 3.0f;
    rig.Frames(2);
    EXPECT_EQ(Shots(), 1);
    EXPECT_TRUE(rig.gun->isPlayerAutoActive);

    Time::timeScale = 0.0f;
    HoldFinger();
    rig.Frames(8);
    EXPECT_EQ(Shots(), 1) << "paused: neither the finger nor automatic fire shoots";
    Time::timeScale = 1.0f;
    rig.finger.Release();
    // 40 frames of 0.125 s are 5 s, well past the 3 s of automatic fire.
    rig.Frames(40);
    EXPECT_FALSE(rig.gun->isPlayerAutoActive) << "the power-up ran out";
    // Automatic fire adds volleys between the end of the pause and its expiry, so the count is
    // read again here and only its standing still is checked.
    const int afterAuto = Shots();
    rig.Frames(8);
    EXPECT_EQ(Shots(), afterAuto);
}

TEST_F(Weapon, ASlotCountBeyondItsMuzzlesFiresNothing) {
    rig.gun->multiSpawnBullet = 2;
    // Index 1 holds the muzzles for a slot count of 2. With one muzzle left the count is one too
    // high, and the volley is dropped whole: the remaining muzzle does not fire and no sound
    // plays.
    rig.gun->listArrayPositionBullet[1].resize(1);
    HoldFinger();
    rig.Frames(4);
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(rig.BulletsInFlight(), 0);
}

TEST_F(Weapon, AnExhaustedPoolSkipsItsBulletsButTheVolleyStillCounts) {
    // Every copy is made busy, parked far above the road with no speed. There it neither hits
    // anything nor flies off, so none returns to the pool during the test.
    for (const auto& copy : rig.bullets->listObjectToPool) {
        copy->transform().SetPosition({0.0f, 200.0f, 0.0f});
        copy->GetComponent<BulletPlayer>()->bulletSpeed = 0.0f;
        copy->SetActive(true);
    }
    HoldFinger();
    rig.Frames(1);
    EXPECT_EQ(Shots(), 1);
    EXPECT_EQ(rig.BulletsInFlight(), PlayerWorld::bulletsPerPool) << "no bullet made during play";
    // The next volley is scheduled as if this one had fired, so a dry pool does not make the gun
    // try again on every frame.
    EXPECT_FLOAT_EQ(rig.gun->delaySpawnHandler, Time::time + rig.gun->delaySpawn);
}

// Only exact levels select a pool. Values between or beyond them, such as 35 and 60, fall back to
// pool 0.
TEST_F(Weapon, BulletPowerPicksThePoolOfItsLevel) {
    const struct {
        int power;
        size_t pool;
    } powers[] = {{10, 0}, {20, 1}, {30, 2}, {35, 0}, {40, 3}, {50, 4}, {60, 0}};
    for (const auto& power : powers) {
        rig.world.game->SetValuePlayerBulletDamage(power.power);
        EXPECT_EQ(rig.gun->poolingObjects, rig.gun->poolingObjectsArr[power.pool]) << "power " << power.power;
    }
}

TEST_F(Weapon, AStraightBulletFliesAlongItsAxisAndEndsOnItsFirstContact) {
    SceneObject& enemy = rig.world.ReleaseEnemy({0.0f, 8.0f, 0.0f});
    rig.Frames(5);
    HoldFinger();
    rig.Frames(1);
    // Released after a single frame so that one bullet is in flight; the index 0 reads below rely
    // on that.
    rig.finger.Release();
    ASSERT_EQ(rig.BulletsInFlight(), 1);
    // A bullet fired during the frame's updates has its velocity from that frame on.
    const Vec2 muzzle = FlyingBulletPositions().at(0);
    rig.Frames(1);
    const Vec2 flown = FlyingBulletPositions().at(0);
    EXPECT_NEAR(flown.x, muzzle.x, 1e-3f);
    // The frame's physics steps move it: within one step's travel of 50 units a second.
    EXPECT_NEAR(flown.y, muzzle.y + 50.0f * GameWorld::frameSeconds, 50.0f * Time::fixedDeltaTime)
        << "50 units a second, straight up";
    rig.Frames(3);
    EXPECT_EQ(rig.BulletsInFlight(), 0) << "back in its pool after hitting the enemy";
    // One hit takes 10 of the enemy's 30 health points.
    EXPECT_EQ(enemy.GetComponent<Enemy>()->healthPoint, 20);
    int impacts = 0;
    for (const auto& copy : rig.bulletParticles->listObjectToPool) {
        impacts += copy->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(impacts, 1);
}

// Each side's bullets pass through their own side, each other and the pickups.
TEST_F(Weapon, BulletsTouchOnlyWhatTheyAreMeantFor) {
    SceneObject* enemyBullet = rig.world.pools->poolObjEnemyBullet->GetPooledObject(0.0f);
    SceneObject* playerBullet = rig.bullets->GetPooledObject(0.0f);
    SceneObject* secondPlayerBullet = rig.bullets->GetPooledObject(0.0f);
    SceneObject& enemy = rig.world.ReleaseEnemy({6.0f, 5.0f, 0.0f});
    rig.Frames(5);
    ASSERT_TRUE(enemyBullet && playerBullet && secondPlayerBullet);
    for (SceneObject* bullet : {enemyBullet, playerBullet}) {
        bullet->transform().SetPosition({0.0f, 0.0f, 0.0f});
        bullet->SetActive(true);
    }
    // This bullet sits right on the player, and the one below right on an enemy, so each pair
    // overlaps from the first physics step.
    secondPlayerBullet->transform().SetPosition(rig.player->transform().position());
    secondPlayerBullet->SetActive(true);
    SceneObject* bulletInEnemy = rig.world.pools->poolObjEnemyBullet->GetPooledObject(0.0f);
    bulletInEnemy->transform().SetPosition(enemy.transform().position());
    bulletInEnemy->SetActive(true);
    rig.Frames(3);
    EXPECT_TRUE(enemyBullet->activeSelf());
    EXPECT_TRUE(playerBullet->activeSelf()) << "the two sides' bullets pass each other";
    EXPECT_TRUE(secondPlayerBullet->activeSelf()) << "the player's bullets pass the bike";
    EXPECT_TRUE(bulletInEnemy->activeSelf()) << "enemy bullets pass enemies";
    EXPECT_EQ(enemy.GetComponent<Enemy>()->healthPoint, 30);
}

TEST_F(Weapon, AHomingBulletFliesDownForThreeQuartersOfASecondThenSteersAtThePlayer) {
    PoolingObjectsBullet& homing = *rig.world.pools->poolObjEnemyBulletTargeting;
    engine::SceneObject& muzzle = rig.world.scene.CreateObject("muzzle");
    muzzle.transform().SetPosition({6.0f, 12.0f, 0.0f});
    // At 8 units a second the 5 frames below carry the bullet about 5 units down, clear of the 3
    // units the check asks for.
    homing.FireFrom(muzzle.transform(), 8.0f);
    SceneObject* bullet = nullptr;
    for (const auto& copy : homing.listObjectToPool) {
        bullet = copy->activeSelf() ? copy.Get() : bullet;
    }
    ASSERT_NE(bullet, nullptr);
    rig.Frames(5);
    EXPECT_NEAR(bullet->transform().position().x, 6.0f, 1e-3f) << "0.625 s: still straight down";
    EXPECT_LT(bullet->transform().position().y, 12.0f - 3.0f);
    EXPECT_EQ(bullet->GetComponent<BulletPlayer>()->player.Get(), nullptr);
    // Four more frames bring the flight to 1.125 s, past the 0.75 s at which the bullet takes the
    // player as its target.
    rig.Frames(4);
    EXPECT_EQ(bullet->GetComponent<BulletPlayer>()->player.Get(), rig.player);
    EXPECT_LT(bullet->transform().position().x, 6.0f - 0.3f) << "turned towards the player at x 0";

    bullet->SetActive(false);
    // Every other bullet of the pool is busy, so the next hand-out reuses this one.
    for (const auto& copy : homing.listObjectToPool) {
        if (copy.Get() != bullet) {
            copy->transform().SetPosition({-10.0f, 15.0f, 0.0f});
            copy->GetComponent<BulletPlayer>()->bulletSpeed = 0.0f;
            copy->SetActive(true);
        }
    }
    homing.FireFrom(muzzle.transform(), 8.0f);
    ASSERT_TRUE(bullet->activeSelf());
    // Three frames are 0.375 s, half the straight phase of a new bullet. Having turned by now
    // shows that the reused copy did not go through that phase again.
    rig.Frames(3);
    EXPECT_LT(bullet->transform().position().x, 6.0f - 0.3f) << "a reused homing bullet homes at once";
}

// The ring's speed is an angle per frame, not per second, which is why a time scale of 0 does not
// stop it.
TEST_F(Weapon, TheRingTurnsEveryFrameEvenWhilePausedAndItsBulletsAreUsedUpByAContact) {
    SceneObject& ring = rig.player->playerCircle->GetChild(0);
    const float perFrame = ring.GetComponent<CircleRotation>()->rotationSpeed;
    ASSERT_GT(perFrame, 0.0f);
    // Long enough to keep the ring up for the whole test.
    rig.player->utilCircleDuration = 30.0f;
    for (SceneObject* gem : ring.children()) {
        gem->SetActive(true);
    }
    ring.SetActive(true);
    rig.Frames(1);
    ASSERT_TRUE(ring.activeInHierarchy());
    const float before = ring.transform().localEulerAngles().z;
    Time::timeScale = 0.0f;
    rig.Frames(4);
    EXPECT_NEAR(ring.transform().localEulerAngles().z, before + 4.0f * perFrame, 1e-3f);
    Time::timeScale = 1.0f;

    SceneObject& gem = ring.GetChild(0);
    // Released just above the gem, so the enemy meets the ring and not the bike; the untouched
    // player health at the end depends on this.
    SceneObject& enemy = rig.world.ReleaseEnemy(gem.transform().position() + engine::Vec3(0.0f, 1.5f, 0.0f));
    rig.Frames(1);
    EXPECT_FALSE(gem.activeSelf()) << "a ring bullet ends on its first contact";
    EXPECT_TRUE(enemy.activeSelf());
    EXPECT_EQ(rig.world.game->playerHP, rig.world.game->maxPlayerHP)
        << "the ring's contact is not the bike's";
}

}  // namespace
