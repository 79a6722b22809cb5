#pragma once

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// The HUD gauge of one timed power-up: the time left of its full duration, shown as the fill of an
// image while time is left, the gauge's parent hidden otherwise.
class PowerUpGauge {
public:
    // The fill image (designer input) and its parent, taken when the interface first runs.
    engine::Image* fill = nullptr;
    engine::SceneObject* parent = nullptr;
    // Game seconds left, and the duration the gauge started from.
    float remaining = 0.0f;
    float duration = 0.0f;

    // Takes the fill image's parent and hides it.
    void TakeParent();
    // A new pickup fills the gauge again with its duration; it never adds to the time left.
    void Restart(float seconds);
    // One frame: shows and shrinks the gauge by the frame's game time while time is left, else hides it.
    void Tick(float deltaTime);
};
