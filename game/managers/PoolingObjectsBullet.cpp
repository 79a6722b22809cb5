/*
 * Hands out a free pooled copy with its bullet speed set, or null when no copy is free.
 */
#include "game/managers/PoolingObjectsBullet.h"

#include "game/BulletPlayer.h"

engine::SceneObject* PoolingObjectsBullet::GetPooledObject(float bulletSpeed) const {
    engine::SceneObject* copy = TakeFreeCopy();
    if (copy) {
        if (BulletPlayer* bullet = copy->GetComponent<BulletPlayer>()) {
            bullet->bulletSpeed = bulletSpeed;
        }
    }
    return copy;
}
