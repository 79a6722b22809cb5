#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/RenderBackend.h"

namespace engine {

// The part of a picture outside which every pixel is fully see-through: the box of the pixels with
// any alpha, grown by one pixel on each side so that linear filtering at the box's edge reads only
// clear pixels beyond it. A quad cut down to that box paints the same pixels as the whole quad for
// less fill. Internal to the render module.
class VisibleArea {
public:
    // rgba: rows of RGBA8 pixels (alpha the fourth byte), pitch bytes apart. Empty (0 x 0) when the
    // picture is clear everywhere.
    static PixelRect Find(const std::uint8_t* rgba, int width, int height, int pitch);
    // The quad and uv (within 0..1 of the picture) cut down to visible (a part of the picture in 0..1
    // of it); false when nothing of it shows. Quads that are not parallelograms, or whose uv leaves
    // the picture, are left whole.
    static bool Trim(Quad& quad, UvRect& uv, UvRect visible);
    // The whole pixels of an upright quad (already on whole pixels) that show the visible part of
    // its picture; nullopt when its uv leaves the picture.
    static std::optional<PixelRect> UprightPixels(const Quad& upright, UvRect uv, UvRect visible);
};

}  // namespace engine
