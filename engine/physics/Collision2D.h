#pragma once

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;

// What OnCollisionEnter2D receives: the other side of a solid contact that has just begun.
// Valid during the call only.
class Collision2D {
public:
    Collision2D(Collider2D& otherSide, Collider2D& ownSide) : other(otherSide), own(ownSide) {}

    // The collider that was touched.
    Collider2D& collider() const { return other; }
    // The receiving side's own collider.
    Collider2D& ownCollider() const { return own; }
    // The touched collider's object; its tag tells contacts apart.
    SceneObject& gameObject() const;
    Transform& transform() const;
    // The touched collider's body, or nullptr for a collider that stands alone.
    Rigidbody2D* rigidbody() const;

private:
    Collider2D& other;
    Collider2D& own;
};

}  // namespace engine
