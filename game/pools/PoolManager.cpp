/*
 * Turns spawn requests into active pool copies. A request takes an inactive copy from one pool,
 * sets its position and any text, tint or fall speed, and activates it last, so that whatever runs
 * on activation finds the final values. A missing pool is treated like an exhausted one. The
 * static slot that Awake fills is how other code reaches the registry.
 */
#include "game/pools/PoolManager.h"

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "game/player/PickUpItems.h"
#include "game/pools/PoolingObjects.h"

void PoolManager::Awake() {
    // A live registry keeps the slot and the newcomer leaves before touching it; a slot whose
    // holder is no longer live is simply taken over.
    if (ins.IsLive() && ins.Get() != this) {
        scene().Destroy(gameObject());
        return;
    }
    ins.Set(this);
}

void PoolManager::PoolPopupText(int valueTxt, engine::Vec3 positionSpawn) {
    engine::SceneObject* copy = poolObjPopup ? poolObjPopup->GetPooledObject() : nullptr;
    if (!copy) {
        return;
    }
    copy->transform().SetPosition(positionSpawn + engine::Vec3(0.0f, 2.0f, 0.0f));
    if (auto* text = copy->GetComponentInChildren<engine::TextMesh>(true)) {
        // Written while the copy is still inactive, so an amount of 25 already reads "+25" when
        // the text appears, not the amount of its previous use.
        text->text = fmt::format("+{}", valueTxt);
    }
    copy->SetActive(true);
}

void PoolManager::SpawnBulletParticle(engine::Vec3 position) {
    SpawnPlaced(poolObjBulletParticle, position);
}

void PoolManager::SpawnEnemyDieParticle(engine::Vec3 position) {
    SpawnPlaced(poolObjEnemyDieParticle, position);
}

void PoolManager::SpawnPickUpHpParticle(engine::Vec3 position) {
    SpawnPlaced(poolObjPickUpHPParticle, position);
}

void PoolManager::SpawnPickUpUtilsParticle(engine::Vec3 position, engine::Rgba startColor) {
    engine::SceneObject* copy =
        poolObjPickUpUtilsParticle ? poolObjPickUpUtilsParticle->GetPooledObject() : nullptr;
    if (!copy) {
        return;
    }
    // The tint goes in before activation, so that particles emitted from the first moment have it;
    // a copy without a particle system is still placed and shown.
    if (auto* particles = copy->GetComponentInChildren<engine::ParticleSystem>(true)) {
        particles->startColor = startColor;
    }
    copy->transform().SetPosition(position);
    copy->SetActive(true);
}

void PoolManager::SpawnPickUpHp(engine::Vec3 position, float moveSpeed) {
    SpawnPickUp(poolObjPickUpHP, position, moveSpeed);
}

void PoolManager::SpawnPickUpAuto(engine::Vec3 position, float moveSpeed) {
    SpawnPickUp(poolObjPickUpAuto, position, moveSpeed);
}

void PoolManager::SpawnPickUpCircle(engine::Vec3 position, float moveSpeed) {
    SpawnPickUp(poolObjPickUpCircle, position, moveSpeed);
}

void PoolManager::SpawnPickUpDrone(engine::Vec3 position, float moveSpeed) {
    SpawnPickUp(poolObjPickUpDrone, position, moveSpeed);
}

void PoolManager::SpawnPickUpShield(engine::Vec3 position, float moveSpeed) {
    SpawnPickUp(poolObjPickUpShield, position, moveSpeed);
}

// Shared path of the effects that need nothing but a position.
void PoolManager::SpawnPlaced(PoolingObjects* pool, engine::Vec3 position) {
    engine::SceneObject* copy = pool ? pool->GetPooledObject() : nullptr;
    if (!copy) {
        return;
    }
    copy->transform().SetPosition(position);
    copy->SetActive(true);
}

void PoolManager::SpawnPickUp(PoolingObjects* pool, engine::Vec3 position, float moveSpeed) {
    engine::SceneObject* copy = pool ? pool->GetPooledObject() : nullptr;
    if (!copy) {
        return;
    }
    copy->transform().SetPosition(position);
    // The speed is set on every spawn because a reused copy still holds the one from its last
    // fall. A copy without this component is activated all the same.
    if (auto* pickUp = copy->GetComponent<PickUpItems>()) {
        pickUp->moveSpeed = moveSpeed;
    }
    copy->SetActive(true);
}
