#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vec2.h"

namespace engine {
class Rigidbody2D;
class TrailRenderer;
}  // namespace engine

class Player;

// A bullet of the player or of an enemy. A straight bullet flies along its own axis at bulletSpeed;
// a homing one flies along its down direction until, 0.75 s after its first activation, it has found
// the player, and from then on steers at the player. On its first solid contact it shows its impact
// effect and returns to its pool.
class BulletPlayer : public engine::Component {
public:
    // The bullet's body, taken at creation.
    engine::Rigidbody2D* rb2d = nullptr;
    // Speed in world units per second, set by the pool on every hand-out; negative flies backwards.
    float bulletSpeed = 0.0f;
    // The first trail on the bullet or its children, taken at creation.
    engine::TrailRenderer* trailRenderer = nullptr;
    // Homing bullet (designer input on the template).
    bool isBulletTargeting = false;
    // The player a homing bullet steers at; kept across reuse, so a reused bullet homes at once.
    engine::ObjectRef<Player> player;
    // The point a homing bullet moves towards.
    engine::Vec2 target;

    static constexpr float findPlayerDelay = 0.75f;

    // At creation: takes the body and the trail.
    void Awake() override;
    // Each activation: a fresh trail; a homing bullet starts looking for the player.
    void OnEnable() override;
    // After every frame: the velocity along its axis, or the step towards the player.
    void LateUpdate() override;
    // Any solid contact: the impact effect, and back to the pool.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Routine CorFindPlayer();
};
