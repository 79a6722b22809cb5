#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/RenderBackend.h"

namespace engine {

// A rectangle of a picture where every pixel is fully opaque, found by peeling rows and columns
// that hold any see-through pixel off the edges (the soft edge of a rasterised backdrop), or nullopt
// when what is left still has holes. Whatever a quad of that picture covers with it cannot be seen,
// so the renderer need not draw it. Internal to the render module.
class OpaqueArea {
public:
    // rgba: rows of RGBA8 pixels (alpha the fourth byte), pitch bytes apart.
    static std::optional<PixelRect> Find(const std::uint8_t* rgba, int width, int height, int pitch);
};

}  // namespace engine
