/*
 * Builds the whole riding scene with a null audio backend and runs it in simulated time to check
 * that its parts are wired together. SetUp puts the clock, random seed, screen size, audio and
 * stored preferences in a known state and builds the scene last; Seconds then steps it at 30
 * frames a second. The tests look at the result through singletons and object searches: the pools
 * and spawn points, the picture files, and the movement of enemies.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "TestDataFolder.h"
#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/GameAssets.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/SpawnEnemy.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjects.h"
#include "game/pools/PoolingObjectsBullet.h"
#include "game/run/GameManager.h"
#include "game/scenes/RidingScene.h"

namespace {

class RidingScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        // A fixed seed makes every run draw the same random numbers, so a failure repeats.
        engine::Random::InitState(2024);
        engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
        engine::Audio::UseNullBackend();
        engine::PlayerPrefs::Open(TestDataFolder("game-tests-riding"));
        BuildRidingScene(scene);
    }
    void TearDown() override { engine::PlayerPrefs::Close(); }
    void Seconds(float seconds) {
        // The product is truncated to whole frames: 0.1 s gives 3 frames, 12 s gives 360.
        for (int frame = 0; frame < static_cast<int>(seconds * 30.0f); ++frame) {
            loop.Step(scene, 1.0f / 30.0f);
        }
    }
    std::map<const engine::SceneObject*, float> ActiveEnemyHeights() const {
        std::map<const engine::SceneObject*, float> heights;
        for (const Enemy* enemy : scene.FindObjectsOfType<Enemy>()) {
            // Keyed by object address, so two snapshots taken at different times can be matched
            // enemy by enemy.
            heights[&enemy->gameObject()] = enemy->transform().position().y;
        }
        return heights;
    }

    // Declared ahead of scene and made before SetUp runs, so it also catches what is logged while
    // the scene is built.
    engine::LogCapture log;
    engine::Scene scene{"Riding", 1};
    engine::FrameLoop loop;
};

TEST_F(RidingScene, HoldsEveryPoolFilledAndSevenSpawnPoints) {
    Seconds(0.1f);
    const PoolManager& registry = *PoolManager::Ins();
    // Written out by hand: a pool added to PoolManager stays unchecked until it is listed here as
    // well.
    const PoolingObjectsBase* everyPool[] = {registry.poolObjPlayerBulletLv1,
                                             registry.poolObjPlayerBulletLv2,
                                             registry.poolObjPlayerBulletLv3,
                                             registry.poolObjPlayerBulletLv4,
                                             registry.poolObjPlayerBulletLv5,
                                             registry.poolObjEnemyLv1,
                                             registry.poolObjEnemyLv2,
                                             registry.poolObjEnemyLv3,
                                             registry.poolObjEnemyLv4,
                                             registry.poolObjEnemyLv5,
                                             registry.poolObjEnemyLv6,
                                             registry.poolObjEnemyLv7,
                                             registry.poolObjEnemyLv8,
                                             registry.poolObjEnemyLv9,
                                             registry.poolObjEnemyLv10,
                                             registry.poolObjEnemyBullet,
                                             registry.poolObjEnemyBulletTargeting,
                                             registry.poolObjPopup,
                                             registry.poolObjBulletParticle,
                                             registry.poolObjEnemyDieParticle,
                                             registry.poolObjPickUpHPParticle,
                                             registry.poolObjPickUpUtilsParticle,
                                             registry.poolObjPickUpHP,
                                             registry.poolObjPickUpAuto,
                                             registry.poolObjPickUpCircle,
                                             registry.poolObjPickUpDrone,
                                             registry.poolObjPickUpShield};
    for (const PoolingObjectsBase* pool : everyPool) {
        ASSERT_NE(pool, nullptr);
        EXPECT_GT(pool->value, 0) << pool->gameObject().name;
        // Each pool holds exactly its configured count after three frames, neither part filled nor
        // grown.
        EXPECT_EQ(static_cast<int>(pool->listObjectToPool.size()), pool->value) << pool->gameObject().name;
    }
    const SpawnEnemy& spawner = *scene.FindObjectOfType<SpawnEnemy>();
    ASSERT_EQ(spawner.poolingObjectsList.size(), 11u) << "one enemy pool per wave level, 11 included";
    std::set<float> columns;
    for (const engine::Transform* point : spawner.spawnPosition) {
        // A set drops equal x values, so a size of 7 means seven distinct columns; two points
        // sharing a column would count once.
        columns.insert(point->position().x);
    }
    EXPECT_EQ(columns.size(), 7u);
    EXPECT_TRUE(GameManager::Ins()->TriggerLevelUpPlayer.IsSet());
    for (const auto& line : log.Lines()) {
        EXPECT_FALSE(line.isError) << line.text;
    }
}

TEST_F(RidingScene, EveryWorldPictureIsThere) {
    engine::NullRenderBackend nullBackend;
    engine::RenderBackend& backend = nullBackend;
    backend.textures().SetAssetRoot(GameAssets::Root().string());
    Seconds(0.1f);
    // Comparing with an empty list makes a failure print each asset error found.
    EXPECT_EQ(scene.Service<engine::RenderService>().FindAssetErrors(backend), std::vector<std::string>{});
}

TEST_F(RidingScene, EnemiesDriveDownTheScreenAfterTheCountdown) {
    Seconds(4.0f + 8.0f);
    const auto before = ActiveEnemyHeights();
    ASSERT_FALSE(before.empty());
    Seconds(1.0f);
    int movedDown = 0;
    for (const auto& [enemy, height] : ActiveEnemyHeights()) {
        // y grows upwards, so driving down lowers it. An enemy at 10 must be below 7 a second
        // later to count. One that appeared in between has no earlier height, and testing count
        // first keeps at() from throwing.
        if (before.count(enemy) && height < before.at(enemy) - 3.0f) {
            ++movedDown;
        }
    }
    EXPECT_GT(movedDown, 0);
}

}  // namespace
