#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/ObjectRef.h"

class PoolingObjectsBullet;

// The profile shared by all enemies of one kind. Read from assets/enemies/<name>.json; every value
// is a designer input except the bullet pool, which the enemy pools assign when they fill.
class EnemyScriptObj {
public:
    // File stem of the profile ("enemy_01").
    std::string name;
    // Driving speed, world units per second.
    float enemySpeed = 0.0f;
    // Health at activation.
    int enemyMaxHealth = 0;
    // Money paid when destroyed.
    int enemyValueMoney = 0;
    // Fires volleys.
    bool isCanShot = false;
    // Bullet pool of the volleys: the aiming pool when isBulletTargeting, else the plain one.
    engine::ObjectRef<PoolingObjectsBullet> poolingObjectsEnemyBullet;
    // Volleys per activation.
    int totalSpawnBullet = 0;
    // Seconds of game time before each volley.
    float delaySpawnEnemyBullet = 0.0f;
    // Bullet speed, world units per second.
    float bulletEnemySpeed = 0.0f;
    // Which muzzle set fires, 1..5.
    int slotBulletOnceSpawn = 1;
    // The volleys aim at the player.
    bool isBulletTargeting = false;
    // The enemy carries a ring of orbiting bullets.
    bool isPlayerHaveCircleBullet = false;

    // Reads one profile. A missing file, bad JSON, a missing field or a field of the wrong type or out
    // of its range (a speed that would keep the enemy on the road forever, a muzzle set other than 1
    // to 5) gives nothing and an error text naming the file (and the field).
    static std::optional<EnemyScriptObj> Load(const std::filesystem::path& file, std::string& error);
};
