#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/ui/UiQuad.h"

namespace engine {

enum class ImageType {
    // The whole sprite.
    Simple,
    // Only the part fillAmount uncovers, the way fillMethod sweeps.
    Filled,
};

enum class FillMethod {
    // Uncovers from the left edge to the right.
    Horizontal,
    // Uncovers clockwise from twelve o'clock around the centre.
    Radial360,
};

// Cuts the shown part of an image into quads whose uv follow the sprite, so a partly filled gauge
// shows the same pixels as the full one, only fewer of them.
class ImageFill {
public:
    // Appends to quads the pieces covering the part of the rectangle low..high (canvas units, y up)
    // that fillAmount (clamped to 0..1) uncovers.
    static void Build(FillMethod method, float fillAmount, Vec2 low, Vec2 high, std::vector<UiQuad>& quads);
    // The whole rectangle as one quad.
    static UiQuad Whole(Vec2 low, Vec2 high);
};

}  // namespace engine
