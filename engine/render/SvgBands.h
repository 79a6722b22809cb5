#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A large drawing cut into horizontal bands of whole pixel rows, each an SVG text of its own, so
// several threads can rasterise one big picture (a full-screen road or backdrop) at once and the
// bands be stitched. Internal to the render module.
//
// The raster is the drawing stretched to exactly widthPixels x heightPixels, as sprites are drawn at
// the size asked for. Each band declares its own pixel size and the part of the drawing's view box it
// shows, stretched to fill it, so it is rasterised at scale 1 and needs no resampling afterwards; one
// band is the whole drawing at the exact size. Drawings whose root this cannot rewrite safely (sizes
// in other units, a view box of another aspect, an explicit preserveAspectRatio) are not cut: they
// are drawn whole at their own aspect and resampled.
class SvgBands {
public:
    struct Band {
        std::string text;
        int firstRow = 0;
        int rows = 0;
    };

    // The bands, top first, covering the widthPixels x heightPixels raster; empty when the drawing
    // cannot be cut.
    static std::vector<Band> Split(std::string_view svg, int widthPixels, int heightPixels, int bandCount);
};

}  // namespace engine
