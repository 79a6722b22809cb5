/*
 * Lends bullets with the speed written at each hand-out, so a reused copy does not keep its
 * previous one; FireFrom goes on to place and activate the bullet.
 */
#include "game/pools/PoolingObjectsBullet.h"

#include "engine/core/SceneObject.h"
#include "game/player/BulletPlayer.h"

engine::SceneObject* PoolingObjectsBullet::GetPooledObject(float bulletSpeed) const {
    engine::SceneObject* copy = TakeFreeCopy();
    if (copy) {
        if (BulletPlayer* bullet = copy->GetComponent<BulletPlayer>()) {
            bullet->bulletSpeed = bulletSpeed;
        }
    }
    return copy;
}

void PoolingObjectsBullet::FireFrom(const engine::Transform& point, float bulletSpeed) const {
    if (engine::SceneObject* bullet = GetPooledObject(bulletSpeed)) {
        // Placed before activation, so the bullet is already at the muzzle when it becomes active.
        bullet->transform().SetPositionAndRotation(point.position(), point.eulerAngles());
        bullet->SetActive(true);
    }
}
