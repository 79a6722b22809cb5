#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "GameWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/data/GameAssets.h"
#include "game/data/RidingSceneValues.h"
#include "game/enemies/EnemyProfileStore.h"
#include "game/enemies/SpawnEnemy.h"
#include "game/pools/PoolingObjects.h"
#include "game/run/GameManager.h"

namespace {

// Enemies the spawner releases per second of play at a wave level, over a minute; each is sent
// back to the pool at once, so the pool never runs dry.
float EnemiesPerSecond(int waveLevel) {
    constexpr float seconds = 60.0f;
    GameWorld world;
    world.Frames(GameWorld::countdownFrames);
    world.game->waveLevel = waveLevel;
    world.spawner->isSpawnEnemies = true;
    const float start = engine::Time::timeSinceLevelLoad;
    int released = 0;
    while (engine::Time::timeSinceLevelLoad < start + seconds) {
        world.Frames(1);
        for (const auto& copy : world.enemyPool->listObjectToPool) {
            if (copy->activeSelf()) {
                ++released;
                copy->SetActive(false);
            }
        }
    }
    return static_cast<float>(released) / seconds;
}

// The game's own enemy profiles and riding scene values, read the way the scene reads them.
class EnemyContent : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(profiles.LoadDirectory(GameAssets::EnemiesFolder(), error)) << error;
        std::optional<RidingSceneValues> read =
            RidingSceneValues::Load(GameAssets::Root() / "scenes" / "riding.json", profiles, error);
        ASSERT_TRUE(read) << error;
        values = *read;
    }

    const EnemyScriptObj& Profile(const std::string& name) const { return *profiles.Find(name); }
    float Area(const RidingSceneValues::EnemyKind& kind) const { return kind.look.size.x * kind.look.size.y; }

    // The mean of a profile value over the copies a wave level's pool draws from.
    template <class Value>
    float MeanOfLevel(int waveLevel, Value value) const {
        const auto& enemies = values.waveLevelPools[static_cast<size_t>(waveLevel - 1)].enemies;
        float sum = 0.0f;
        for (const std::string& enemy : enemies) {
            sum += static_cast<float>(value(Profile(enemy)));
        }
        return sum / static_cast<float>(enemies.size());
    }

    engine::Scene scene;
    EnemyProfileStore& profiles = scene.Service<EnemyProfileStore>();
    RidingSceneValues values;
};

// The road brings more enemy health per second, and more money, at each wave level than at the one
// before: what the spawner releases per second times what the level's pool is made of.
TEST_F(EnemyContent, EachWaveLevelBringsMoreHealthAndMoneyPerSecondThanTheLevelBefore) {
    const auto health = [](const EnemyScriptObj& profile) { return profile.enemyMaxHealth; };
    const auto money = [](const EnemyScriptObj& profile) { return profile.enemyValueMoney; };
    float previousRate = EnemiesPerSecond(1);
    for (int level = 2; level <= RidingSceneValues::waveLevels; ++level) {
        SCOPED_TRACE("wave level " + std::to_string(level));
        const float rate = EnemiesPerSecond(level);
        EXPECT_GT(rate * MeanOfLevel(level, health), previousRate * MeanOfLevel(level - 1, health));
        EXPECT_GT(rate * MeanOfLevel(level, money), previousRate * MeanOfLevel(level - 1, money));
        previousRate = rate;
    }
}

TEST_F(EnemyContent, EveryWayOfShootingComesUpInPlay) {
    std::set<int> muzzleSets;
    bool aims = false;
    bool orbits = false;
    bool bursts = false;
    for (const auto& pool : values.waveLevelPools) {
        for (const std::string& enemy : pool.enemies) {
            const EnemyScriptObj& profile = Profile(enemy);
            if (profile.isCanShot && profile.totalSpawnBullet > 0) {
                muzzleSets.insert(profile.slotBulletOnceSpawn);
                aims = aims || profile.isBulletTargeting;
            }
            orbits = orbits || profile.isPlayerHaveCircleBullet;
        }
    }
    for (const auto& kind : values.enemyKinds) {
        bursts = bursts || kind.look.burstDirections > 0;
    }
    EXPECT_EQ(muzzleSets, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(aims);
    EXPECT_TRUE(orbits);
    EXPECT_TRUE(bursts);
}

// A motorbike reads as quick and fragile, a bus as slow and tough: a kind that covers half again as
// much road as another has more health, one that covers twice as much is slower.
TEST_F(EnemyContent, BiggerKindsAreTougherAndMuchBiggerOnesSlower) {
    for (const auto& big : values.enemyKinds) {
        for (const auto& small : values.enemyKinds) {
            SCOPED_TRACE(big.profile + " against " + small.profile);
            if (Area(big) >= 1.5f * Area(small)) {
                EXPECT_GT(Profile(big.profile).enemyMaxHealth, Profile(small.profile).enemyMaxHealth);
            }
            if (Area(big) >= 2.0f * Area(small)) {
                EXPECT_LT(Profile(big.profile).enemySpeed, Profile(small.profile).enemySpeed);
            }
        }
    }
}

TEST_F(EnemyContent, EveryKindLooksAndPlaysDifferently) {
    std::set<std::string> sprites;
    std::set<std::pair<float, int>> speedAndHealth;
    for (const auto& kind : values.enemyKinds) {
        sprites.insert(kind.look.sprite);
        speedAndHealth.insert({Profile(kind.profile).enemySpeed, Profile(kind.profile).enemyMaxHealth});
    }
    EXPECT_EQ(values.enemyKinds.size(), 10u);
    EXPECT_EQ(sprites.size(), values.enemyKinds.size());
    EXPECT_EQ(speedAndHealth.size(), values.enemyKinds.size());
}

}  // namespace
