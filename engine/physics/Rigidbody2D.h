#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/physics/RigidbodyType2D.h"

#include <memory>

namespace engine {

class PhysicsBody;

// Puts its object into the scene's physics world. Colliders on the object and on its children
// (down to the next Rigidbody2D) become parts of this body. The body follows the transform when
// game code moves it and writes its own motion back to the transform after every physics step;
// only x, y and the rotation about z are simulated. While the object is inactive the body is out
// of the world and costs nothing per step; it keeps its velocity for the next activation.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type; }
    // Can be changed at any time; a kinematic body stops turning.
    void SetBodyType(RigidbodyType2D newType);

    // World units per second; at most 4 units per physics step (200 units/s at 50 steps/s).
    Vec2 velocity() const;
    void SetVelocity(Vec2 unitsPerSecond);

    // Moves the body to a world point during the next physics step: for that step it gets the
    // velocity that lands it there (unless a dynamic body is stopped on the way), then it stands
    // still. A move farther than one step can travel (2 units) is a jump.
    void MovePosition(Vec2 worldPoint);

    // The body's world position and rotation about z in degrees, as of the last physics step (a
    // transform moved since then reaches the body at the next one).
    Vec2 position() const;
    float rotation() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;

    // Made on first use, so colliders woken before this component still find their body.
    PhysicsBody& Body();

    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    std::unique_ptr<PhysicsBody> body;
};

}  // namespace engine
