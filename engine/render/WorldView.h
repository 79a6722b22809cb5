#pragma once

#include "engine/core/Rgba.h"
#include "engine/core/Vec2.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// How the world is seen in one frame: the camera's view centre (shake included), its scale and the
// global light. Converts world points to output pixels (top-left origin, y down).
struct WorldView {
    Vec2 center;
    float pixelsPerUnit = 1.0f;
    PixelSize output;
    // Multiplies the colour of every lit world renderer.
    Rgba light = Rgba::White();

    Vec2 ToPixels(Vec2 world) const {
        return {(world.x - center.x) * pixelsPerUnit + static_cast<float>(output.width) * 0.5f,
                static_cast<float>(output.height) * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }

    // The colour of a renderer after the light: lit renderers take the light's red, green and blue;
    // their own alpha stays.
    Rgba Lit(Rgba colour, bool lit) const {
        return lit ? Rgba{colour.r * light.r, colour.g * light.g, colour.b * light.b, colour.a} : colour;
    }
};

}  // namespace engine
