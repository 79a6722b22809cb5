/*
 * Checks how object pools fill themselves, choose the copy to hand out and answer when they have
 * none. The Pools fixture builds single pools in a bare scene and controls the random seed, so a
 * test can know beforehand which copy the pool will try first. A pool is filled by the frame that
 * MakePool steps, and a copy stays free until the caller activates it. The PoolRegistry tests use
 * a full GameWorld for what pools do together with PoolManager, enemies and profiles.
 */
#include <gtest/gtest.h>

#include <map>

#include "GameWorld.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "game/player/BulletPlayer.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjects.h"
#include "game/pools/PoolingObjectsBullet.h"
#include "game/run/GameManager.h"

using engine::SceneObject;

namespace {

// The name is captured by value because the prefab runs the function later, when the pool makes
// its copies, and the argument is gone by then.
engine::Prefab Named(const std::string& name) {
    return engine::Prefab(name,
                          [name](engine::Scene& scene) -> SceneObject& { return scene.CreateObject(name); });
}

class Pools : public ::testing::Test {
protected:
    // Clock and random state are global, so they are set again here to keep one test from
    // depending on those run before it.
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::InitState(seed);
    }

    template <class Pool = PoolingObjects>
    Pool& MakePool(int copies, std::vector<engine::Prefab> templates) {
        SceneObject& holder = scene.CreateObject("Pool");
        auto& pool = holder.AddComponent<Pool>();
        pool.value = copies;
        pool.templatesToPool = std::move(templates);
        pool.parentStorePool = &holder;
        // The pool makes its copies during this step, so the count and the templates must be set
        // before it.
        loop.Step(scene, 0.125f);
        return pool;
    }
    // The index the pool's random probe will land on for the next hand-out.
    int NextProbe(int count) {
        // Seeds, draws the number the pool would draw, then seeds again so that the pool draws the
        // same one. Call it directly before the hand-out, since any draw in between would shift
        // the probe.
        engine::Random::InitState(seed);
        const int probe = engine::Random::Range(0, count);
        engine::Random::InitState(seed);
        return probe;
    }
    static SceneObject& Copy(const PoolingObjectsBase& pool, int index) {
        return *pool.listObjectToPool[static_cast<size_t>(index)];
    }

    // A test may raise this to find a seed with the probe it needs; NextProbe reads it on each
    // call.
    uint64_t seed = 11;
    // Declared before the scene, so it is already capturing when the scene is built and still is
    // when the scene is destroyed.
    engine::LogCapture log;
    engine::Scene scene;
    engine::FrameLoop loop;
};

TEST_F(Pools, OneTemplateFillsEveryCopyInactiveUnderTheStore) {
    PoolingObjects& pool = MakePool(5, {Named("coin")});
    ASSERT_EQ(pool.listObjectToPool.size(), 5u);
    for (const auto& copy : pool.listObjectToPool) {
        EXPECT_EQ(copy->name, "coin");
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), &pool.gameObject());
    }
}

TEST_F(Pools, SeveralTemplatesAreDrawnPerCopy) {
    PoolingObjects& pool = MakePool(40, {Named("a"), Named("b"), Named("c")});
    std::map<std::string, int> made;
    for (const auto& copy : pool.listObjectToPool) {
        ++made[copy->name];
    }
    // The size is checked first because reading a missing name with the brackets below would add
    // it to the map.
    EXPECT_EQ(made.size(), 3u);
    EXPECT_EQ(made["a"] + made["b"] + made["c"], 40);
}

TEST_F(Pools, HandsOutTheProbedCopyWhileItIsFree) {
    PoolingObjects& pool = MakePool(5, {Named("coin")});
    const int probe = NextProbe(5);
    SceneObject* given = pool.GetPooledObject();
    EXPECT_EQ(given, &Copy(pool, probe));
    // Asking does not reserve a copy: it stays inactive, and so still free, until the caller
    // switches it on.
    EXPECT_FALSE(given->activeSelf()) << "the caller activates it";
}

TEST_F(Pools, ABusyProbeFallsBackToTheLowestFreeCopy) {
    PoolingObjects& pool = MakePool(5, {Named("coin")});
    // A seed whose probe lands on copy 2, 3 or 4, so copies 0 and 1 stay free below it.
    while (NextProbe(5) < 2) {
        ++seed;
    }
    const int probe = NextProbe(5);
    // Copies 2 to 4 become busy, so the probe must fail whichever of them it hits. Getting copy 0
    // and not copy 1 shows that the search then starts from the bottom.
    for (int index = 2; index < 5; ++index) {
        Copy(pool, index).SetActive(true);
    }
    EXPECT_EQ(pool.GetPooledObject(), &Copy(pool, 0)) << "probe landed on busy copy " << probe;
}

TEST_F(Pools, AnExhaustedPoolAnswersNothingUntilACopyReturns) {
    PoolingObjects& pool = MakePool(4, {Named("coin")});
    for (const auto& copy : pool.listObjectToPool) {
        copy->SetActive(true);
    }
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    // With a single free copy the result no longer depends on where the probe lands.
    Copy(pool, 2).SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), &Copy(pool, 2));
}

// Being free is judged by activity in the hierarchy, not by the copy's own flag, which is still on
// here. Switching off the pool's object therefore frees its copies, and the pool goes on
// answering.
TEST_F(Pools, ACopyUnderAnInactiveParentCountsAsFree) {
    PoolingObjects& pool = MakePool(1, {Named("coin")});
    Copy(pool, 0).SetActive(true);
    pool.gameObject().SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), &Copy(pool, 0));
}

TEST_F(Pools, BulletPoolsSetTheSpeedOfBulletsOnly) {
    auto& bullets =
        MakePool<PoolingObjectsBullet>(2, {engine::Prefab("bullet", [](engine::Scene& s) -> SceneObject& {
                                           SceneObject& bullet = s.CreateObject("bullet");
                                           bullet.AddComponent<BulletPlayer>();
                                           return bullet;
                                       })});
    SceneObject* bullet = bullets.GetPooledObject(7.5f);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->GetComponent<BulletPlayer>()->bulletSpeed, 7.5f);
    // A template without BulletPlayer is handed out all the same, and the speed is ignored. The
    // pool holds one copy, so the probe can only be 0.
    auto& plain = MakePool<PoolingObjectsBullet>(1, {Named("plain")});
    EXPECT_EQ(plain.GetPooledObject(3.0f), &Copy(plain, 0));
}

// Three ways to end up empty: a count of 0, no template at all, and a template that is itself
// unset.
TEST_F(Pools, APoolWithoutCopiesOrTemplatesAnswersNothingAndSaysSoOnce) {
    PoolingObjects& empty = MakePool(0, {Named("coin")});
    PoolingObjects& bare = MakePool(3, {});
    PoolingObjects& unset = MakePool(3, {engine::Prefab()});
    for (int frame = 0; frame < 3; ++frame) {
        loop.Step(scene, 0.125f);
        EXPECT_EQ(empty.GetPooledObject(), nullptr);
        EXPECT_EQ(bare.GetPooledObject(), nullptr);
        EXPECT_EQ(unset.GetPooledObject(), nullptr);
    }
    // All three holders are named Pool, so their messages add up: one from the pool without
    // copies, and one each from the bare and the unset pool. Repeated frames and requests add no
    // more.
    EXPECT_EQ(log.Count("Pool 'Pool' has no copies to make; it hands out nothing."), 1);
    EXPECT_EQ(log.Count("Pool 'Pool' has no template to copy; it hands out nothing."), 2);
}

TEST(PoolRegistry, PopupTextShowsTheValueTwoUnitsAboveTheEnemy) {
    GameWorld world;
    world.Frames(1);
    // The given point is the enemy's, and the text rises from y 3 to y 5.
    world.pools->PoolPopupText(250, {1.0f, 3.0f, 0.0f});
    const auto* shown = world.scene.FindObjectOfType<engine::TextMesh>();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->gameObject().activeInHierarchy());
    EXPECT_EQ(shown->text, "+250");
    EXPECT_EQ(shown->transform().position(), engine::Vec3(1.0f, 5.0f, 0.0f));
}

TEST(PoolRegistry, ASecondRegistryRemovesItselfAndTheFirstKeepsTheSlot) {
    GameWorld world;
    SceneObject& second = world.scene.CreateObject("Second PoolManager");
    second.AddComponent<PoolManager>();
    EXPECT_EQ(PoolManager::Ins(), world.pools);
    // No frame runs in between, so the second registry has to remove itself while it is being
    // added.
    EXPECT_TRUE(second.IsDestroyed());
}

// Only enemies whose own flag is on are destroyed; an enemy pool of one kind leaves the profile's
// bullet pool as it was, one of several kinds gives it the pool it aims with.
TEST(PoolRegistry, EnemyPoolsDestroyActiveEnemiesAndAssignBulletPools) {
    EnemyScriptObj shooter = GameWorld::PlainProfile();
    shooter.isCanShot = true;
    shooter.isBulletTargeting = true;
    GameWorld world(shooter);
    // Cleared before the first frame, which fills the enemy pool, so that an assignment by that
    // pool would show.
    world.profile.poolingObjectsEnemyBullet.Reset(nullptr);
    world.Frames(1);
    EXPECT_FALSE(world.profile.poolingObjectsEnemyBullet) << "one template: no assignment";

    SceneObject& mixedHolder = world.scene.CreateObject("Pool Mixed");
    auto& mixed = mixedHolder.AddComponent<PoolingObjects>();
    mixed.value = 2;
    // The same template twice is enough: several kinds means several entries, not different ones.
    mixed.templatesToPool = {world.enemyPool->templatesToPool[0], world.enemyPool->templatesToPool[0]};
    world.Frames(1);
    // The profile's isBulletTargeting flag is on, so it receives the targeting pool.
    EXPECT_EQ(world.profile.poolingObjectsEnemyBullet.Get(), world.pools->poolObjEnemyBulletTargeting);

    world.Frames(GameWorld::countdownFrames);
    SceneObject& active = world.ReleaseEnemy({0.0f, 0.0f, 0.0f});
    SceneObject& idle = world.ReleaseEnemy({2.0f, 0.0f, 0.0f});
    // Switched off by hand, so this enemy is not destroyed and pays nothing; a second payment
    // would raise the money above 100.
    idle.SetActive(false);
    world.enemyPool->DisableAllObjectPool();
    EXPECT_FALSE(active.activeSelf());
    EXPECT_EQ(world.game->updateMoney, 100) << "only the active enemy was destroyed and paid";
}

}  // namespace
