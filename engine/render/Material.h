#pragma once

#include <string>

#include "engine/core/Rgba.h"
#include "engine/core/Vec2.h"

namespace engine {

// How a MeshRenderer fills its quad: a repeating SVG texture, offset and tiled in texture units
// (one unit = one copy of the texture; v runs up the quad).
struct Material {
    // SVG file, relative to the asset folder.
    std::string mainTexture;
    // Where the quad's bottom-left corner samples the texture; the texture repeats, so any value works.
    Vec2 mainTextureOffset;
    // Copies of the texture across and up the quad.
    Vec2 mainTextureScale{1.0f, 1.0f};
    Rgba color = Rgba::White();
};

}  // namespace engine
