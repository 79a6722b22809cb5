/*
 * Checks the parts that EnemyTemplate::Make gives an enemy from its profile and look: the bullet
 * ring, the death burst, the muzzles and the hit flash. A test fills in the profile and look and
 * then calls Release, which makes the template, so changes have to come before that call.
 * Positions are then measured relative to the enemy, and angles are compared after wrapping them
 * into half a turn either way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "GameWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjects.h"
#include "game/pools/PoolingObjectsBullet.h"

using engine::SceneObject;

namespace {

// Counter-clockwise angle from the positive x axis, between -180 and 180: an offset of (1, 1)
// gives 45. Differences can jump by 360 and need wrapping by the caller.
float DegreesOf(engine::Vec2 offset) {
    return std::atan2(offset.y, offset.x) * 180.0f / std::numbers::pi_v<float>;
}

// One enemy of a kind made from its template and look, in the small riding world.
class EnemyKind : public ::testing::Test {
protected:
    EnemyKind() {
        profile.name = "kind";
        profile.enemySpeed = 2.0f;
        profile.enemyMaxHealth = 50;
        look.sprite = "kind.svg";
        look.size = {3.0f, 6.0f};
        world.Frames(GameWorld::countdownFrames);
    }

    // The pool is set up before the first frame, which lets it make its copy; GetPooledObject is
    // dereferenced at once and relies on that copy being free. The position is set before
    // activation so the enemy starts at height 10. Each call makes a new pool.
    SceneObject& Release() {
        auto& pool = world.scene.CreateObject("Pool Kind").AddComponent<PoolingObjects>();
        pool.value = 1;
        pool.templatesToPool = {EnemyTemplate::Make(profile, look)};
        world.Frames(1);
        SceneObject& enemy = *pool.GetPooledObject();
        enemy.transform().SetPosition({0.0f, 10.0f, 0.0f});
        enemy.SetActive(true);
        world.Frames(1);
        return enemy;
    }
    // Subtracting the enemy's position cancels its own travel, so a part measured over several
    // frames shows only its motion around the enemy.
    static engine::Vec2 Offset(const SceneObject& part, const SceneObject& enemy) {
        return (part.transform().position() - enemy.transform().position()).XY();
    }

    GameWorld world;
    EnemyScriptObj profile;
    EnemyTemplate::Look look;
};

TEST_F(EnemyKind, TheRingCarriesItsBulletsAtTheLooksRadiusAndTurnsEveryFrame) {
    profile.isPlayerHaveCircleBullet = true;
    look.ringBullets = 6;
    look.ringRadius = 3.0f;
    look.ringDegreesPerFrame = 2.0f;
    SceneObject& enemy = Release();
    const SceneObject& ring = *enemy.FindChild("circle bullets");
    ASSERT_EQ(ring.children().size(), 6u);
    for (const SceneObject* bullet : ring.children()) {
        EXPECT_TRUE(bullet->activeInHierarchy());
        EXPECT_NEAR(Offset(*bullet, enemy).Magnitude(), 3.0f, 1e-3f);
    }
    const SceneObject& first = *ring.children().front();
    const float before = DegreesOf(Offset(first, enemy));
    // Ten frames at 2 degrees each make 20. The wrapping covers a crossing of the half turn: from
    // 175 to -165 the plain difference is -340, which becomes 20.
    world.Frames(10);
    EXPECT_NEAR(std::remainder(DegreesOf(Offset(first, enemy)) - before, 360.0f), 20.0f, 0.01f);
}

TEST_F(EnemyKind, TheBurstSendsOneBulletOutAlongEachOfItsDirections) {
    profile.bulletEnemySpeed = 9.0f;
    look.burstDirections = 12;
    Enemy& brain = *Release().GetComponent<Enemy>();
    brain.DeactiveObject();
    std::set<long> headings;
    for (const auto& bullet : world.pools->poolObjEnemyBullet->listObjectToPool) {
        if (bullet->activeSelf()) {
            // Twelve directions lie 30 degrees apart, so dividing by 30 and rounding gives a whole
            // step: 89.99 and 90.01 both count as 3. The set then keeps one entry per step.
            headings.insert(std::lround(std::remainder(bullet->transform().eulerAngles().z, 360.0f) / 30.0f));
        }
    }
    EXPECT_EQ(headings.size(), 12u) << "twelve bullets, thirty degrees apart";
}

TEST_F(EnemyKind, EachMuzzleSetSpreadsAndFansOutAsTheLookSays) {
    profile.slotBulletOnceSpawn = 3;
    look.muzzleSpacing = 0.7f;
    look.muzzleFanDegrees = 10.0f;
    SceneObject& enemy = Release();
    const std::vector<engine::Transform*>& muzzles = enemy.GetComponent<Enemy>()->bulletSpawnPosition;
    ASSERT_EQ(muzzles.size(), 3u);
    // Taking 1 from the index centres the three muzzles: x is -0.7, 0 and 0.7, and the angles are
    // 10, 0 and -10. The body is 6 high, so each y must lie below -3.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Vec2 offset = Offset(muzzles[static_cast<size_t>(i)]->gameObject(), enemy);
        EXPECT_NEAR(offset.x, 0.7f * static_cast<float>(i - 1), 1e-4f);
        EXPECT_LT(offset.y, -look.size.y / 2.0f) << "clear of the body";
        EXPECT_NEAR(std::remainder(muzzles[static_cast<size_t>(i)]->eulerAngles().z, 360.0f),
                    -10.0f * static_cast<float>(i - 1), 1e-3f);
    }
}

// A bullet that hurts the vehicle lights it up: an additive copy of its picture over it shows and
// fades out within a fifth of a second; without a hit nothing is drawn over it.
TEST_F(EnemyKind, AHitLightsTheVehicleUpForAMoment) {
    SceneObject& enemy = Release();
    const auto* flash = enemy.FindChild("hit flash")->GetComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(flash->enabled);
    EXPECT_EQ(flash->sprite.path, look.sprite);
    EXPECT_TRUE(flash->additive);
    // A newly released enemy cannot be hurt at first, so these frames let that time pass. The
    // ASSERT after the shot proves that it did damage before the flash is judged.
    world.Frames(5);
    world.ShootAt(enemy);
    ASSERT_LT(enemy.GetComponent<Enemy>()->healthPoint, profile.enemyMaxHealth);
    EXPECT_TRUE(flash->enabled);
    EXPECT_GT(flash->color.a, 0.0f);
    world.Frames(2);
    EXPECT_FALSE(flash->enabled) << "the flash is over";
}

}  // namespace
