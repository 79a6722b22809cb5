/*
 * Runs a timed loop on the level clock. Update waits for delaySpawnHandler, draws a count for the
 * current wave level and calls Spawn, which books the next time before it takes enemies from that
 * level's pool. The gap looked up after a spawn is used only when the next spawn books its
 * successor, so a new wave level changes the count at once but the rhythm one spawn later. A pool
 * that hands out nothing ends the spawn early, with fewer enemies than drawn.
 */
#include "game/enemies/SpawnEnemy.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/common/ScreenEdges.h"
#include "game/pools/PoolingObjects.h"
#include "game/run/GameManager.h"

namespace {

struct DrawRange {
    int lowest;
    int highest;
};

// The count draws of wave levels 1 to 10 and above, inclusive of both ends; the enemies are the
// drawn value plus one.
constexpr std::array<DrawRange, 10> multiSpawnDraws{{
    {0, 1},
    {1, 2},
    {1, 3},
    {2, 3},
    {2, 4},
    {3, 4},
    {3, 5},
    {4, 5},
    {4, 6},
    {5, 6},
}};

// Seconds between spawns at wave levels 1 to 10 and above.
constexpr std::array<float, 10> delaySpawnByLevel{5.0f, 4.5f, 4.0f, 3.5f, 3.0f, 2.5f, 2.0f, 1.5f, 1.0f, 1.0f};

// The table row of a wave level: below 1 reads as level 1, above 10 as level 10.
size_t LevelRow(int waveLevel) {
    // Clamping first keeps the row inside both ten-entry tables. Level 7 gives row 6: a draw of 3
    // to 5, so four to six enemies, and a gap of 2 seconds.
    return static_cast<size_t>(std::clamp(waveLevel, 1, 10) - 1);
}

void PlaceAndActivate(engine::SceneObject& enemy, const engine::Transform& positionFrom,
                      const engine::Transform& rotationFrom) {
    // Placed before activation, so anything that runs on activation reads the new place and not
    // the last one.
    enemy.transform().SetPositionAndRotation(positionFrom.position(), rotationFrom.eulerAngles());
    enemy.SetActive(true);
}

}  // namespace

void SpawnEnemy::Start() {
    multiSpawnType = DrawMultiSpawn(CurrentWaveLevel());
    const engine::Vec2 topRight = ScreenEdges::TopRight();
    screenBounds = {topRight.x, topRight.y + static_cast<float>(adjustBoundsY)};
    transform().SetPosition({transform().position().x, screenBounds.y, 0.0f});
}

void SpawnEnemy::Update() {
    if (engine::Time::timeSinceLevelLoad < delaySpawnHandler) {
        return;
    }
    multiSpawnType = DrawMultiSpawn(CurrentWaveLevel());
    Spawn();
    // Set after Spawn has used the old value. With the defaults, spawns fall at about 3 and 8
    // seconds, and the gap looked up at the first one sets the third.
    delaySpawn = DelaySpawnForWaveLevel(CurrentWaveLevel());
}

void SpawnEnemy::Spawn() {
    // Leaves before a time is booked, so once spawning is enabled again an overdue spawn comes on
    // the next frame.
    if (!isSpawnEnemies) {
        return;
    }
    // Booked ahead of the pool check, so a missing pool or an empty point list skips a turn
    // instead of retrying every frame.
    delaySpawnHandler = engine::Time::timeSinceLevelLoad + delaySpawn;
    PoolingObjects* pool = PoolForWaveLevel(CurrentWaveLevel());
    if (!pool || spawnPosition.empty()) {
        return;
    }
    switch (multiSpawnType) {
        case MultiSpawn::oneSpawn:
            SpawnOnRandomPoints(*pool);
            break;
        case MultiSpawn::sevenSpawn:
            SpawnOnEveryPoint(*pool);
            break;
        default:
            SpawnOnDistinctPoints(*pool, static_cast<int>(multiSpawnType) + 1);
            break;
    }
}

// Position and rotation come from two points drawn independently.
void SpawnEnemy::SpawnOnRandomPoints(PoolingObjects& pool) {
    engine::SceneObject* enemy = pool.GetPooledObject();
    if (!enemy) {
        return;
    }
    const int points = static_cast<int>(spawnPosition.size());
    const engine::Transform& positionFrom =
        *spawnPosition[static_cast<size_t>(engine::Random::Range(0, points))];
    const engine::Transform& rotationFrom =
        *spawnPosition[static_cast<size_t>(engine::Random::Range(0, points))];
    PlaceAndActivate(*enemy, positionFrom, rotationFrom);
}

void SpawnEnemy::SpawnOnDistinctPoints(PoolingObjects& pool, int count) {
    // Works on a copy and removes each used point, so no two enemies of one spawn share an entry.
    // A count of 5 with three points places three.
    listTransform = spawnPosition;
    for (int i = 0; i < count && !listTransform.empty(); ++i) {
        const auto index =
            static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listTransform.size())));
        engine::SceneObject* enemy = pool.GetPooledObject();
        if (!enemy) {
            return;
        }
        PlaceAndActivate(*enemy, *listTransform[index], *listTransform[index]);
        listTransform.erase(listTransform.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void SpawnEnemy::SpawnOnEveryPoint(PoolingObjects& pool) {
    for (const engine::Transform* point : spawnPosition) {
        engine::SceneObject* enemy = pool.GetPooledObject();
        if (!enemy) {
            return;
        }
        PlaceAndActivate(*enemy, *point, *point);
    }
}

void SpawnEnemy::DisableObjectsInPoolingList() {
    for (PoolingObjects* pool : poolingObjectsList) {
        if (pool) {
            pool->DisableAllObjectPool();
        }
    }
}

// A wave level beyond the list (a designer start value, say) uses the nearest pool there is.
PoolingObjects* SpawnEnemy::PoolForWaveLevel(int waveLevel) const {
    if (poolingObjectsList.empty()) {
        return nullptr;
    }
    // With three pools, level 2 uses entry 1 and level 7 uses entry 2.
    const int last = static_cast<int>(poolingObjectsList.size()) - 1;
    return poolingObjectsList[static_cast<size_t>(std::clamp(waveLevel - 1, 0, last))];
}

int SpawnEnemy::CurrentWaveLevel() {
    const GameManager* game = GameManager::Ins();
    return game ? game->waveLevel : 1;
}

MultiSpawn SpawnEnemy::DrawMultiSpawn(int waveLevel) {
    const DrawRange range = multiSpawnDraws[LevelRow(waveLevel)];
    // The integer Range leaves out its upper end, hence the plus one: level 3 draws from Range(1,
    // 4), giving 1 to 3. Table values must stay within 0 to 6 to be valid MultiSpawn values.
    return static_cast<MultiSpawn>(engine::Random::Range(range.lowest, range.highest + 1));
}

float SpawnEnemy::DelaySpawnForWaveLevel(int waveLevel) {
    return delaySpawnByLevel[LevelRow(waveLevel)];
}
