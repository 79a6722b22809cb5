/*
 * Checks when the enemy spawner fires, how many enemies it takes from the pool and where it puts
 * them. The tests set the wave level and the spawner's switch on a GameWorld, step it frame by
 * frame and read the pool's active objects back. RecordSpawns does this for the tests that need
 * many spawns; the others look at the spawner's own clock and points, or at the count of active
 * enemies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "GameWorld.h"
#include "engine/core/Time.h"
#include "game/enemies/SpawnEnemy.h"
#include "game/enemies/SpawnerPosition.h"
#include "game/pools/PoolingObjects.h"
#include "game/run/GameManager.h"

using engine::Time;

namespace {

struct Spawn {
    // Game clock read just after the frame in which the enemies appeared.
    float gameClock;
    std::vector<engine::Vec3> positions;
};

// Runs the spawner and records each spawn, returning its enemies to the pool right away so the pool
// never runs dry.
std::vector<Spawn> RecordSpawns(GameWorld& world, int spawns) {
    std::vector<Spawn> recorded;
    // Ends only when enough spawns were seen, so the caller has to switch spawning on first.
    while (static_cast<int>(recorded.size()) < spawns) {
        world.Frames(1);
        Spawn spawn{Time::timeSinceLevelLoad, {}};
        for (const auto& copy : world.enemyPool->listObjectToPool) {
            if (copy->activeSelf()) {
                spawn.positions.push_back(copy->transform().position());
                // Besides refilling the pool, this keeps an enemy from being counted again as part
                // of the next spawn.
                copy->SetActive(false);
            }
        }
        if (!spawn.positions.empty()) {
            recorded.push_back(std::move(spawn));
        }
    }
    return recorded;
}

// Fewest and most enemies one spawn may bring at a wave level, and the seconds between spawns
// there.
struct LevelCase {
    int waveLevel;
    int fewest;
    int most;
    float gap;
};

class SpawnerByLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SpawnerByLevel, CountsAndGapsFollowTheWaveLevel) {
    const LevelCase& level = GetParam();
    GameWorld world;
    world.game->waveLevel = level.waveLevel;
    world.spawner->isSpawnEnemies = true;
    // Differs from every gap in the table, so the second spawn shows which of the two values was
    // used: 3 + 2 = 5 seconds.
    world.spawner->delaySpawn = 2.0f;
    const std::vector<Spawn> spawns = RecordSpawns(world, 24);

    EXPECT_EQ(spawns[0].gameClock, 3.0f);
    EXPECT_EQ(spawns[1].gameClock, 5.0f) << "the scene's gap serves until the first spawn";
    std::set<size_t> counts;
    for (size_t i = 0; i < spawns.size(); ++i) {
        counts.insert(spawns[i].positions.size());
        // The level's gap rules from the third spawn on, because the second was already scheduled
        // with delaySpawn when the first one happened.
        if (i >= 2) {
            EXPECT_FLOAT_EQ(spawns[i].gameClock - spawns[i - 1].gameClock, level.gap) << "spawn " << i;
        }
    }
    // The set is sorted, so its ends are the smallest and largest spawn seen. Both limits must
    // really occur within the 24 spawns, not merely hold.
    EXPECT_EQ(*counts.begin(), static_cast<size_t>(level.fewest));
    EXPECT_EQ(*counts.rbegin(), static_cast<size_t>(level.most));
}

// Level 0 behaves like level 1, and the values stop changing from level 10 on, which the rows for
// 10 and 11 pin down.
INSTANTIATE_TEST_SUITE_P(Levels, SpawnerByLevel,
                         ::testing::Values(LevelCase{0, 1, 2, 5.0f}, LevelCase{1, 1, 2, 5.0f},
                                           LevelCase{2, 2, 3, 4.5f}, LevelCase{3, 2, 4, 4.0f},
                                           LevelCase{4, 3, 4, 3.5f}, LevelCase{5, 3, 5, 3.0f},
                                           LevelCase{6, 4, 5, 2.5f}, LevelCase{7, 4, 6, 2.0f},
                                           LevelCase{8, 5, 6, 1.5f}, LevelCase{9, 5, 7, 1.0f},
                                           LevelCase{10, 6, 7, 1.0f}, LevelCase{11, 6, 7, 1.0f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.waveLevel); });

TEST(Spawner, EnemiesOfOneSpawnTakeDistinctPointsAcrossTheScreenTop) {
    GameWorld world;
    // Level 9 is the only one in the table that can bring seven enemies, one for each spawn point.
    world.game->waveLevel = 9;
    world.spawner->isSpawnEnemies = true;
    world.Frames(1);
    std::set<float> points;
    for (const engine::Transform* point : world.spawner->spawnPosition) {
        points.insert(point->position().x);
        EXPECT_EQ(point->position().y, 24.0f) << "four units above the top edge";
    }
    ASSERT_EQ(points.size(), 7u);
    // The points span a width of 11.25 + 5 = 16.25 around the centre, so the outermost lie at
    // 8.125 on either side.
    EXPECT_FLOAT_EQ(*points.rbegin(), (11.25f + 5.0f) / 2.0f);
    EXPECT_FLOAT_EQ(*points.begin(), -(11.25f + 5.0f) / 2.0f);

    bool sawAllSeven = false;
    for (const Spawn& spawn : RecordSpawns(world, 30)) {
        std::set<std::pair<float, float>> used;
        for (const engine::Vec3& position : spawn.positions) {
            EXPECT_TRUE(points.count(position.x)) << position.x;
            // A set drops repeated pairs, so two enemies on one point would make it smaller than
            // the list of positions.
            used.insert({position.x, position.y});
        }
        EXPECT_EQ(used.size(), spawn.positions.size()) << "no point used twice";
        sawAllSeven = sawAllSeven || used.size() == 7;
    }
    EXPECT_TRUE(sawAllSeven);
}

TEST(Spawner, SpawnPointsSitByTypeFromTheCentre) {
    // Neighbouring points lie a sixth of the width apart, here 2 units, from minus half the width
    // to plus half.
    const float width = 12.0f;
    EXPECT_EQ(SpawnerPosition::XForType(SpawnType::left, width), -6.0f);
    EXPECT_EQ(SpawnerPosition::XForType(SpawnType::leftFar, width), -4.0f);
    EXPECT_EQ(SpawnerPosition::XForType(SpawnType::leftNear, width), -2.0f);
    EXPECT_EQ(SpawnerPosition::XForType(SpawnType::mid, width), 0.0f);
    EXPECT_EQ(SpawnerPosition::XForType(SpawnType::rightNear, width), 2.0f);
    EXPECT_EQ(SpawnerPosition::XForType(SpawnType::rightFar, width), 4.0f);
    EXPECT_EQ(SpawnerPosition::XForType(SpawnType::right, width), 6.0f);
}

TEST(Spawner, NothingSpawnsOrIsScheduledWhileSpawningIsOff) {
    GameWorld world;
    world.RunUntilGameClock(20.0f);
    EXPECT_EQ(world.ActiveEnemies(), 0);
    // The due time stays at the first spawn's 3 seconds although the clock has reached 20, so the
    // spawn is overdue and comes in the first frame after switching on.
    EXPECT_EQ(world.spawner->delaySpawnHandler, 3.0f);
    world.spawner->isSpawnEnemies = true;
    world.Frames(1);
    EXPECT_GT(world.ActiveEnemies(), 0);
    // The next spawn is counted from the late one, not from the missed due time, so no spawns are
    // made up for.
    EXPECT_EQ(world.spawner->delaySpawnHandler, Time::timeSinceLevelLoad + 5.0f);
}

TEST(Spawner, AnEmptyPoolSkipsTheRestOfTheSpawn) {
    GameWorld world;
    world.game->waveLevel = 10;
    world.spawner->isSpawnEnemies = true;
    world.Frames(1);
    // Ten enemies taken by hand leave four in the pool, fewer than the six or seven a spawn at
    // level 10 asks for. The total is then 10 + 4 = 14.
    for (int i = 0; i < 10; ++i) {
        world.ReleaseEnemy({0.0f, 0.0f, 0.0f});
    }
    world.RunUntilGameClock(3.0f);
    EXPECT_EQ(world.ActiveEnemies(), 14) << "four left, all taken, the rest skipped";
}

}  // namespace
