#pragma once

namespace engine {

// How a Rigidbody2D moves.
enum class RigidbodyType2D {
    // Moved by its velocity and pushed by solid contacts with other dynamic bodies and static colliders.
    Dynamic,
    // Moved only by its velocity, MovePosition and its transform; never pushed, never pushes, never
    // turned by contacts, yet reports contacts with every other collider.
    Kinematic,
};

}  // namespace engine
