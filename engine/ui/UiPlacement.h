#pragma once

#include <algorithm>

#include "engine/core/Vec2.h"
#include "engine/ui/UiSpace.h"

namespace engine {

// A UI rectangle on its canvas: its own space and its size in that space (canvas units).
struct UiPlacement {
    UiSpace space;
    Vec2 size;

    // Corners on the canvas, whichever way a negative scale turns them.
    Vec2 Min() const {
        const Vec2 a = space.ToCanvas({0.0f, 0.0f});
        const Vec2 b = space.ToCanvas(size);
        return {std::min(a.x, b.x), std::min(a.y, b.y)};
    }
    Vec2 Max() const {
        const Vec2 a = space.ToCanvas({0.0f, 0.0f});
        const Vec2 b = space.ToCanvas(size);
        return {std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    bool Contains(Vec2 canvasPoint) const {
        const Vec2 low = Min();
        const Vec2 high = Max();
        return canvasPoint.x >= low.x && canvasPoint.x <= high.x && canvasPoint.y >= low.y &&
               canvasPoint.y <= high.y;
    }
};

}  // namespace engine
