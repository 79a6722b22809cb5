#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rgba.h"
#include "engine/core/Vec3.h"
#include "engine/render/WorldView.h"

namespace engine {

// An orthographic camera looking along +z from its object's position. The visible height is
// 2 * orthographicSize world units; the width follows the screen's aspect. A CameraNoise on the same
// object shakes the view without moving the object.
class Camera : public Component {
public:
    // Half the visible height, in world units.
    float orthographicSize = 5.0f;
    // Colour of the frame where nothing is drawn.
    Rgba backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;

    // Screen width over height.
    float aspect() const;
    // Output pixels per world unit.
    float PixelsPerUnit() const;
    // The world point at the centre of the view: the object's position plus the shake offset.
    Vec2 ViewCenter() const;

    // A screen point (pixels from the bottom-left corner; z = distance in front of the camera) as
    // a world point. Follows the view, so the point under a finger stays under it during a shake.
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    // A world point as a screen point (z = its distance in front of the camera).
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;

    // The view for drawing a frame of the given size, lit by light.
    WorldView ViewFor(PixelSize output, Rgba light) const;

    // The camera the game looks through: the first enabled one tagged "MainCamera", else the first
    // enabled one; nullptr when there is none.
    static Camera* main();
};

}  // namespace engine
