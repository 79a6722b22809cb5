/*
 * Rewrites the body's velocity along the object's up axis every LateUpdate, so a turned bullet
 * changes course.
 */
#include "game/BulletPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/managers/PoolManager.h"

void BulletPlayer::Awake() {
    rb2d = GetComponent<engine::Rigidbody2D>();
}

void BulletPlayer::LateUpdate() {
    if (rb2d) {
        rb2d->SetVelocity(transform().up() * (isBulletTargeting ? -bulletSpeed : bulletSpeed));
    }
}

void BulletPlayer::OnCollisionEnter2D(const engine::Collision2D&) {
    // Without a pool manager the effect is skipped, but the bullet is still deactivated.
    if (PoolManager* pools = PoolManager::Ins()) {
        pools->SpawnBulletParticle(transform().position());
    }
    gameObject().SetActive(false);
}
