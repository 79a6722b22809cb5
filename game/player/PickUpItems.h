#pragma once

#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

// A dropped pickup falling down its own axis until the player takes it.
class PickUpItems : public engine::Component {
public:
    // Falling speed, world units per second; set on every spawn to the dropping enemy's speed.
    float moveSpeed = 0.0f;

    // Before the first frame: takes the body.
    void Start() override;
    // Every frame: falls along its own down direction.
    void Update() override;

private:
    engine::Rigidbody2D* rb2d = nullptr;
};
