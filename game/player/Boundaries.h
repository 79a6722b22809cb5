#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {
class Camera;
}  // namespace engine

// Keeps its object (the steered body) inside the visible screen, with an extra margin kept free at
// the top. The screen and the object's sprite are measured once, for a camera centred on the origin.
class Boundaries : public engine::Component {
public:
    // The main camera, taken when the component first runs.
    engine::Camera* MainCamera = nullptr;
    // World position of the screen's top-right corner.
    engine::Vec2 screenBounds;
    // Half-width and half-height of the object: its first sprite's extents plus the margins below.
    float objectWidth = 0.0f;
    float objectHeight = 0.0f;
    // Extra half-width and half-height, world units (designer inputs).
    float extentsWidth = 0.0f;
    float extentsHeight = 0.0f;
    // Room kept free at the top of the screen, world units (designer input).
    float ExtendTopBoundaries = 0.0f;

    // Before the first frame: measures the screen and the object.
    void Start() override;
    // Every frame: clamps the object's x and y into the screen; z stays.
    void Update() override;

private:
    // The lower bound when below it, else the upper bound when above it, else the value.
    static float Clamp(float value, float low, float high);
};
