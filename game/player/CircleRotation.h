#pragma once

#include "engine/core/Component.h"

// Spins its object about its own z axis by a fixed angle every frame. The turn is per frame, not
// per second, so the ring keeps turning while the game is paused.
class CircleRotation : public engine::Component {
public:
    // Degrees per frame (designer input).
    float rotationSpeed = 0.0f;

    // Every frame: turns by rotationSpeed degrees.
    void Update() override;
};
