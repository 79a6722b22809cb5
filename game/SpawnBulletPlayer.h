#pragma once

#include <vector>

#include "engine/core/Component.h"

class PoolingObjectsBullet;

// The player's gun as the run controller sets it up: the pool in use, the slots and the interval.
// Firing comes with the player's weapon.
class SpawnBulletPlayer : public engine::Component {
public:
    // One bullet pool per bullet power level: index 0 = level 1 ... index 4 = level 5 (designer input).
    std::vector<PoolingObjectsBullet*> poolingObjectsArr;
    // The pool in use.
    PoolingObjectsBullet* poolingObjects = nullptr;
    // Bullet slots in use, 1..5.
    int multiSpawnBullet = 0;
    // Seconds between volleys.
    float delaySpawn = 0.5f;

    // Switches to the pool of bullet level 1..5; a level without a pool leaves the pool in use.
    void SetpoolingObjectBullet(int level);
};
