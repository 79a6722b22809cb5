#include "game/enemies/EnemyExplosion.h"

#include "engine/core/SceneObject.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjectsBullet.h"

void EnemyExplosion::Start() {
    TakeBurstSetUp();
}

// Also done on a burst before the first frame: an enemy can die in the frame it was released.
void EnemyExplosion::TakeBurstSetUp() {
    if (isSetUp) {
        return;
    }
    isSetUp = true;
    if (PoolManager* pools = PoolManager::Ins()) {
        poolObjEnemyBullet = pools->poolObjEnemyBullet;
    }
    expDirChilds.clear();
    if (expDirParent) {
        for (engine::SceneObject* direction : expDirParent->gameObject().children()) {
            expDirChilds.push_back(&direction->transform());
        }
    }
}

void EnemyExplosion::Explosion(float bulletSpeed) {
    TakeBurstSetUp();
    if (poolObjEnemyBullet) {
        for (const engine::Transform* direction : expDirChilds) {
            poolObjEnemyBullet->FireFrom(*direction, bulletSpeed);
        }
    }
    gameObject().SetActive(false);
}
