#pragma once

#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

// A bullet of the player or of an enemy. Flies along its own axis at bulletSpeed and returns to its
// pool on its first solid contact. Homing comes with the player's weapon; until then a homing bullet
// flies along its down direction.
class BulletPlayer : public engine::Component {
public:
    // Speed in world units per second, set by the pool on every hand-out; negative flies backwards.
    float bulletSpeed = 0.0f;
    // Homing bullet (designer input on the template).
    bool isBulletTargeting = false;

    // At creation: takes the body.
    void Awake() override;
    // After every frame: the velocity along its axis.
    void LateUpdate() override;
    // Any solid contact: the impact effect, and back to the pool.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Rigidbody2D* rb2d = nullptr;
};
