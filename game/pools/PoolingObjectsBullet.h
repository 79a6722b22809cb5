#pragma once

#include "game/pools/PoolingObjectsBase.h"

// The bullet pool: player bullets and enemy bullets, which get their speed on every hand-out.
class PoolingObjectsBullet : public PoolingObjectsBase {
public:
    // A free copy, still inactive, with its BulletPlayer's bulletSpeed set; nullptr when all are in use.
    engine::SceneObject* GetPooledObject(float bulletSpeed) const;
    // Fires a free bullet of that speed from a point: its position and rotation, then active.
    // Nothing happens when every bullet is in use.
    void FireFrom(const engine::Transform& point, float bulletSpeed) const;
};
