#pragma once

#include "game/pools/PoolingObjectsBase.h"

class Enemy;

// The general pool: enemies, pickups, effects and money texts.
class PoolingObjects : public PoolingObjectsBase {
public:
    // A free copy, still inactive (the caller places and activates it), or nullptr when all are in use.
    engine::SceneObject* GetPooledObject() const { return TakeFreeCopy(); }
    // Destroys, as if shot, every copy whose own active flag is on (enemy pools).
    void DisableAllObjectPool();

protected:
    void PrepareCopyOfSeveralTemplates(engine::SceneObject& copy) override;

private:
    // Gives the enemy's shared profile the bullet pool it fires from.
    static void SetBulletOnPoolEnemy(Enemy& enemy);
};
