#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class AudioClip;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

class AudioManager;
class EnemyScriptObj;
class PoolingObjectsBullet;

// A pooled enemy driven by its shared profile: drives down its own axis, cannot be hurt for its first
// half second, shows a health bar after hits, fires volleys, may carry a ring of orbiting bullets,
// and on its death pays, makes its effects, may burst and drop a power-up, and returns to its pool.
class Enemy : public engine::Component {
public:
    // The profile, owned by the scene's EnemyProfileStore (designer input).
    EnemyScriptObj* enemyObj = nullptr;
    // Driving speed, copied from the profile when the enemy first runs.
    float moveSpeed = 0.0f;
    int healthPoint = 0;
    // The health bar (designer input) and its sprite, drawn with a width that follows health.
    engine::SceneObject* BarHPObject = nullptr;
    engine::SpriteRenderer* spriteRendererBarHP = nullptr;
    // Last health fraction shown on the bar.
    float barHealthSizeWidth = 1.0f;
    // Hits count; false for the first half second after activation.
    bool isEnemyCanGetHit = false;
    // Parent of the ring bullets (designer input).
    engine::Transform* circleBulletParent = nullptr;
    // Trails of the ring bullets, gathered at activation.
    std::vector<engine::TrailRenderer*> trailRenderersCircleBullet;
    // The bullet pool of the running volleys.
    PoolingObjectsBullet* poolingObjEnemyBullet = nullptr;
    // The active muzzle set, and the five sets to choose from (designer inputs).
    std::vector<engine::Transform*> bulletSpawnPosition;
    std::vector<engine::Transform*> bulletSpawnPosition1Slot;
    std::vector<engine::Transform*> bulletSpawnPosition2Slot;
    std::vector<engine::Transform*> bulletSpawnPosition3Slot;
    std::vector<engine::Transform*> bulletSpawnPosition4Slot;
    std::vector<engine::Transform*> bulletSpawnPosition5Slot;
    // Taken from its slot when the enemy first runs.
    AudioManager* audioManager = nullptr;

    // Each activation: full health, not hittable yet, ring on, bar hidden, volleys started.
    void OnEnable() override;
    // Before its first frame: body, animation, audio, speed, bar, ring and muzzle set.
    void Start() override;
    // Every frame: drives along its own downward axis.
    void Update() override;
    // A player bullet: damage, and death at 0 health.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Destroys the enemy: sound, shake, death effect, money unless the run is over, burst, drop,
    // and back to its pool.
    void DeactiveObject();

private:
    engine::Routine CorEnableCanGetHit();
    engine::Routine CorShootBullet(int totalSpawnBullet, float delaySpawnEnemyBullet);
    engine::Routine YldShowBarHP();
    void ShowHealthBar(int health, int maxHealth);
    void ActivateRing();
    void ClearRingTrails();
    // The kill's burst of fire, debris and smoke, and the coins of what it paid (only looks).
    void ShowKill(engine::Vec3 position, int paid) const;
    void DropPowerUp();
    void FireVolley();
    void PlayEffect(const engine::AudioClip* clip);
    const std::vector<engine::Transform*>* MuzzleSet(int slot) const;

    engine::Rigidbody2D* rb2d = nullptr;
    engine::Animator* animator = nullptr;
};
