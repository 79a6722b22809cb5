#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rgba.h"
#include "engine/core/Vec3.h"

class PoolingObjects;
class PoolingObjectsBullet;

// The scene's registry of pools, with one spawn operation per kind of transient object. Each spawn
// places a free copy at a world position and activates it; an exhausted pool spawns nothing.
class PoolManager : public engine::Component {
public:
    // The first live registry; a second one in the same scene removes its own object.
    static PoolManager* Ins() { return ins.Get(); }

    // Player bullets of power level 1 to 5 (the gun holds its own array of these pools).
    PoolingObjectsBullet* poolObjPlayerBulletLv1 = nullptr;
    PoolingObjectsBullet* poolObjPlayerBulletLv2 = nullptr;
    PoolingObjectsBullet* poolObjPlayerBulletLv3 = nullptr;
    PoolingObjectsBullet* poolObjPlayerBulletLv4 = nullptr;
    PoolingObjectsBullet* poolObjPlayerBulletLv5 = nullptr;
    // Enemies of level 1 to 10 (the spawner holds its own list of these pools).
    PoolingObjects* poolObjEnemyLv1 = nullptr;
    PoolingObjects* poolObjEnemyLv2 = nullptr;
    PoolingObjects* poolObjEnemyLv3 = nullptr;
    PoolingObjects* poolObjEnemyLv4 = nullptr;
    PoolingObjects* poolObjEnemyLv5 = nullptr;
    PoolingObjects* poolObjEnemyLv6 = nullptr;
    PoolingObjects* poolObjEnemyLv7 = nullptr;
    PoolingObjects* poolObjEnemyLv8 = nullptr;
    PoolingObjects* poolObjEnemyLv9 = nullptr;
    PoolingObjects* poolObjEnemyLv10 = nullptr;
    // Straight enemy bullets: profiles that do not aim, and the radial burst.
    PoolingObjectsBullet* poolObjEnemyBullet = nullptr;
    // Homing enemy bullets: profiles that aim.
    PoolingObjectsBullet* poolObjEnemyBulletTargeting = nullptr;
    // Floating money texts.
    PoolingObjects* poolObjPopup = nullptr;
    PoolingObjects* poolObjBulletParticle = nullptr;
    PoolingObjects* poolObjEnemyDieParticle = nullptr;
    PoolingObjects* poolObjPickUpHPParticle = nullptr;
    PoolingObjects* poolObjPickUpUtilsParticle = nullptr;
    PoolingObjects* poolObjPickUpHP = nullptr;
    PoolingObjects* poolObjPickUpAuto = nullptr;
    PoolingObjects* poolObjPickUpCircle = nullptr;
    PoolingObjects* poolObjPickUpDrone = nullptr;
    PoolingObjects* poolObjPickUpShield = nullptr;

    // At creation: takes the slot, or removes its own object when a live registry holds it.
    void Awake() override;

    // The money text "+{0}" two units above positionSpawn.
    void PoolPopupText(int valueTxt, engine::Vec3 positionSpawn);
    void SpawnBulletParticle(engine::Vec3 position);
    void SpawnEnemyDieParticle(engine::Vec3 position);
    void SpawnPickUpHpParticle(engine::Vec3 position);
    // The power-up effect, its particles tinted with one constant start colour.
    void SpawnPickUpUtilsParticle(engine::Vec3 position, engine::Rgba startColor);
    // Falling pickups; moveSpeed is the fall speed in world units per second.
    void SpawnPickUpHp(engine::Vec3 position, float moveSpeed);
    void SpawnPickUpAuto(engine::Vec3 position, float moveSpeed);
    void SpawnPickUpCircle(engine::Vec3 position, float moveSpeed);
    void SpawnPickUpDrone(engine::Vec3 position, float moveSpeed);
    void SpawnPickUpShield(engine::Vec3 position, float moveSpeed);

private:
    static void SpawnPlaced(PoolingObjects* pool, engine::Vec3 position);
    static void SpawnPickUp(PoolingObjects* pool, engine::Vec3 position, float moveSpeed);

    static inline engine::InstanceSlot<PoolManager> ins;
};
