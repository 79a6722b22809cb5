#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// Where a UI rectangle's own coordinates (origin at its lower-left corner, canvas units before
// any scale) land on the canvas: a scale per axis, then an offset.
struct UiSpace {
    Vec2 scale{1.0f, 1.0f};
    Vec2 offset;

    constexpr Vec2 ToCanvas(Vec2 local) const {
        return {offset.x + scale.x * local.x, offset.y + scale.y * local.y};
    }
    constexpr Vec2 ToLocal(Vec2 canvasPoint) const {
        return {(canvasPoint.x - offset.x) / scale.x, (canvasPoint.y - offset.y) / scale.y};
    }
    // A space given relative to this one, expressed on the canvas.
    constexpr UiSpace Then(UiSpace inner) const {
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, ToCanvas(inner.offset)};
    }
};

}  // namespace engine
