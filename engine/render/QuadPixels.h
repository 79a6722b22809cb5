#pragma once

#include <optional>

#include "engine/render/RenderBackend.h"

namespace engine {

// What a quad covers in whole pixels of the frame, for the SDL backend's batching and its test of
// which quads are hidden. Internal to the render module.
class QuadPixels {
public:
    // True when the quad's sides run along the frame's rows and columns.
    static bool IsUpright(const Quad& quad);
    // SDL draws an upright quad as a rectangle whose position and size are cut to whole pixels one by
    // one, which leaves a one-pixel gap between quads that share an edge (the seam of a wrapped road
    // texture). Rounding the edges first makes neighbours meet exactly.
    static Quad Snap(const Quad& quad);
    // The pixels the quad can touch.
    static PixelRect Bounds(const Quad& quad);
    static PixelRect Intersect(PixelRect a, PixelRect b);
    // The pixels of an upright quad showing the uv part of its texture that lie where the texture is
    // opaque (opaque in 0..1 of the texture), pulled in by a pixel on each side so rounding in the
    // rasteriser never lets an edge pixel count; nullopt when nothing is left.
    static std::optional<PixelRect> OpaquePart(const Quad& upright, UvRect uv, UvRect opaque);
};

}  // namespace engine
