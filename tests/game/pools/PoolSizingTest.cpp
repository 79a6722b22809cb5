#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BotRun.h"
#include "SceneValuesFolder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ads/VideoAdManager.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjectsBase.h"
#include "game/pools/PoolingObjectsBullet.h"
#include "game/run/GameManager.h"

namespace {

// The real riding scene started at a late wave level, with the skills a player has earned by then
// (two raises at each of the nine gates), played by the bot the way a player who watches the rewarded
// ad plays: at each game over the ad's closed action revives the run, clearing the road with a burst
// of every enemy's death at once.
class LateRun {
public:
    LateRun(int waveLevel, uint64_t seed)
        : values("pools-" + std::to_string(waveLevel),
                 [waveLevel](nlohmann::json& file) {
                     file["run"]["waveLevel"] = waveLevel;
                     for (auto& level : file["run"]["skillLevels"]) {
                         level = 4;
                     }
                 }),
          run(seed, "game-tests-pools") {}

    void Seconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / BotRun::frameSeconds); ++frame) {
            run.Frame();
            if (GameManager::Ins()->isGameOver) {
                WatchTheRewardedAd();
            }
            CountInUse();
        }
    }

    engine::Scene& Scene() { return run.scene; }
    std::vector<const PoolingObjectsBase*> Pools() const {
        const auto pools = run.scene.FindObjectsOfType<PoolingObjectsBase>(true);
        return {pools.begin(), pools.end()};
    }

    std::map<const PoolingObjectsBase*, int> mostInUse;
    int revives = 0;

private:
    void WatchTheRewardedAd() {
        for (const auto& closed : run.scene.FindObjectOfType<VideoAdManager>()->OnAdClosedEvent) {
            closed();
        }
        ++revives;
    }
    void CountInUse() {
        for (const PoolingObjectsBase* pool : Pools()) {
            int inUse = 0;
            for (const auto& copy : pool->listObjectToPool) {
                inUse += copy->activeInHierarchy() ? 1 : 0;
            }
            mostInUse[pool] = std::max(mostInUse[pool], inUse);
        }
    }

    // First, so the run's scene reads the changed values.
    SceneValuesFolder values;
    BotRun run;
};

struct LateLevel {
    int waveLevel;
    uint64_t seed;
};

class PoolSizing : public ::testing::TestWithParam<LateLevel> {};

// The spawner skips an enemy the pool cannot give, a volley the bullets it cannot give, a death the
// effect it cannot show: a pool that runs dry thins the game silently. None may at the last levels,
// the busiest of the game.
TEST_P(PoolSizing, NoPoolRunsDryAtTheLastLevels) {
    LateRun run(GetParam().waveLevel, GetParam().seed);
    run.Seconds(45.0f);
    EXPECT_EQ(GameManager::Ins()->waveLevel, GetParam().waveLevel);
    EXPECT_GT(run.revives, 0) << "the road was hard enough to end runs";
    for (const PoolingObjectsBase* pool : run.Pools()) {
        EXPECT_EQ(pool->missedHandOuts(), 0) << pool->gameObject().name << ", at most " << run.mostInUse[pool]
                                             << " of " << pool->value << " in use";
        RecordProperty(pool->gameObject().name, run.mostInUse[pool]);
    }
}

// The fastest bullets cover more than three units in a physics step: the walls around the road must
// stop them all the same, wherever a step happens to leave them, or they fly on for ever and never
// come back to their pool.
TEST(PoolSizing, TheFastestBulletsComeBackToTheirPool) {
    LateRun run(1, 4);
    run.Seconds(4.0f);
    const PoolingObjectsBullet& pool = *PoolManager::Ins()->poolObjPlayerBulletLv5;
    std::vector<engine::SceneObject*> fired;
    for (int i = 0; i < 40; ++i) {
        const float heading = static_cast<float>(i % 5 - 2) * 30.0f;
        fired.push_back(pool.GetPooledObject(170.0f));
        fired.back()->transform().SetPositionAndRotation({0.0f, -15.0f + 0.1f * static_cast<float>(i), 0.0f},
                                                         {0.0f, 0.0f, heading});
        fired.back()->SetActive(true);
    }
    run.Seconds(1.0f);
    for (const engine::SceneObject* bullet : fired) {
        EXPECT_FALSE(bullet->activeSelf())
            << "a bullet at " << bullet->transform().position().x << ", " << bullet->transform().position().y;
    }
}

INSTANTIATE_TEST_SUITE_P(LastLevels, PoolSizing, ::testing::Values(LateLevel{10, 1}, LateLevel{11, 2}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.waveLevel); });

}  // namespace
