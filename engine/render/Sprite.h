#pragma once

#include <string>

#include "engine/core/Vec2.h"

namespace engine {

// A picture for the world: an SVG file drawn at a size in world units. The file is rasterised at
// the size it covers on screen.
struct Sprite {
    // SVG file, relative to the asset folder.
    std::string path;
    // Width and height in world units at scale 1.
    Vec2 size{1.0f, 1.0f};
    // The point of the picture at the object's position, 0..1 from its bottom-left corner.
    Vec2 pivot{0.5f, 0.5f};

    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
