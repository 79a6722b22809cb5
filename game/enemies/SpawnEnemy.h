#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

class PoolingObjects;

// How many enemies come at the next spawn: the value plus one.
enum class MultiSpawn {
    oneSpawn = 0,
    twoSpawn = 1,
    threeSpawn = 2,
    fourSpawn = 3,
    fiveSpawn = 4,
    sixSpawn = 5,
    sevenSpawn = 6
};

// Releases enemies from the pool of the current wave level onto the spawn points above the screen
// top: more at once and more often as the wave level rises.
class SpawnEnemy : public engine::Component {
public:
    // The spawn points in a fixed order (designer input); seven in the riding scene.
    std::vector<engine::Transform*> spawnPosition;
    // The enemy pool of each wave level: entry n-1 serves level n (designer input).
    std::vector<PoolingObjects*> poolingObjectsList;
    // Gap in seconds before the next spawn; the scene value serves until the first spawn.
    float delaySpawn = 5.0f;
    // Game-clock time of the next spawn.
    float delaySpawnHandler = 3.0f;
    MultiSpawn multiSpawnType = MultiSpawn::oneSpawn;
    // World x of the screen's right edge, and world y of its top edge plus adjustBoundsY.
    engine::Vec2 screenBounds;
    // How far above the top edge the row sits, 0..12 world units (designer input).
    int adjustBoundsY = 0;
    // Scratch list of the points still free in the current spawn.
    std::vector<engine::Transform*> listTransform;
    // Spawning enabled.
    bool isSpawnEnemies = true;

    // Before the first frame: picks the first count and moves the row above the screen top.
    void Start() override;
    // Every frame: spawns when the game clock reaches delaySpawnHandler.
    void Update() override;

    // Destroys every active enemy of every pool, as if shot.
    void DisableObjectsInPoolingList();

private:
    void Spawn();
    void SpawnOnRandomPoints(PoolingObjects& pool);
    void SpawnOnDistinctPoints(PoolingObjects& pool, int count);
    void SpawnOnEveryPoint(PoolingObjects& pool);
    PoolingObjects* PoolForWaveLevel(int waveLevel) const;
    static int CurrentWaveLevel();
    static MultiSpawn DrawMultiSpawn(int waveLevel);
    static float DelaySpawnForWaveLevel(int waveLevel);
};
