#pragma once

#include <algorithm>

#include "engine/core/Vec2.h"

namespace engine {

// Where a canvas lands on the output: scaled by one factor on both axes (no distortion) and
// centred, with bars on the sides or at the top and bottom when the aspects differ.
struct CanvasViewport {
    // Output pixels per canvas unit.
    float scale = 1.0f;
    // The canvas's lower-left corner in screen pixels (origin bottom-left).
    Vec2 origin;

    static CanvasViewport Fit(Vec2 canvasSize, Vec2 outputSize) {
        if (canvasSize.x <= 0.0f || canvasSize.y <= 0.0f) {
            return {};
        }
        const float scale = std::min(outputSize.x / canvasSize.x, outputSize.y / canvasSize.y);
        return {scale, (outputSize - canvasSize * scale) * 0.5f};
    }

    Vec2 ScreenToCanvas(Vec2 screenPixels) const { return (screenPixels - origin) / scale; }
    Vec2 CanvasToScreen(Vec2 canvasPoint) const { return origin + canvasPoint * scale; }
};

}  // namespace engine
