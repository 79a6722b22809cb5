#pragma once

#include <vector>

#include "engine/core/Component.h"

class PoolingObjectsBullet;

// The radial burst of an enemy's death: one plain enemy bullet along each direction child.
class EnemyExplosion : public engine::Component {
public:
    // Parent of the burst directions (designer input).
    engine::Transform* expDirParent = nullptr;
    // Its children, in order.
    std::vector<engine::Transform*> expDirChilds;
    // The plain enemy bullet pool, taken from the registry.
    PoolingObjectsBullet* poolObjEnemyBullet = nullptr;

    // Before the first frame: takes the pool and the directions.
    void Start() override;

    // One bullet of that speed per direction (none where the pool is empty), then the object goes.
    void Explosion(float bulletSpeed);

private:
    void TakeBurstSetUp();

    bool isSetUp = false;
};
