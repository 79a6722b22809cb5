#pragma once

#include <array>

#include "engine/render/RenderBackend.h"

namespace engine {

// The largest opaque rectangles met so far while a frame's quads are walked from the last drawn to
// the first: a quad that lies wholly inside one of them is hidden by what is drawn over it. Only a
// few are kept, so the test costs a handful of comparisons per quad. Internal to the render module.
class Occluders {
public:
    static constexpr int kept = 8;

    void Clear() { count = 0; }
    // An opaque rectangle drawn over what follows; empty ones are ignored.
    void Add(PixelRect opaque);
    // True when the rectangle lies inside one of the opaque ones.
    bool Cover(PixelRect rect) const;
    // Cuts off the sides of the rectangle that opaque ones cover across its whole width or height
    // (a backdrop whose top and bottom lie under two strips keeps the seam between them); true when
    // anything was cut. What is left may be empty.
    bool Trim(PixelRect& rect) const;

private:
    std::array<PixelRect, kept> rects{};
    int count = 0;
};

}  // namespace engine
