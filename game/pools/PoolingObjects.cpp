/*
 * Adds to the shared pool what enemies need: while a pool of several templates fills, an enemy's
 * profile is told which bullet pool to use, and a mass clear goes through each active enemy's own
 * DeactiveObject.
 */
#include "game/pools/PoolingObjects.h"

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyScriptObj.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjectsBullet.h"

void PoolingObjects::DisableAllObjectPool() {
    for (const auto& copy : listObjectToPool) {
        engine::SceneObject* object = copy.Get();
        if (!object || !object->activeSelf()) {
            continue;
        }
        // Copies without an Enemy component are left active.
        if (Enemy* enemy = object->GetComponent<Enemy>()) {
            enemy->DeactiveObject();
        }
    }
}

void PoolingObjects::PrepareCopyOfSeveralTemplates(engine::SceneObject& copy) {
    if (Enemy* enemy = copy.GetComponent<Enemy>()) {
        SetBulletOnPoolEnemy(*enemy);
    }
}

void PoolingObjects::SetBulletOnPoolEnemy(Enemy& enemy) {
    EnemyScriptObj* profile = enemy.enemyObj;
    PoolManager* registry = PoolManager::Ins();
    if (!profile || !profile->isCanShot || !registry) {
        return;
    }
    // The choice depends on the profile alone, so repeating this write for further copies that
    // share it changes nothing.
    profile->poolingObjectsEnemyBullet =
        profile->isBulletTargeting ? registry->poolObjEnemyBulletTargeting : registry->poolObjEnemyBullet;
}
