#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// The primary pointer during one frame, as the UI reads it.
struct PointerState {
    // Screen pixels, origin at the bottom-left corner.
    Vec2 position;
    // Went down this frame.
    bool down = false;
    // Is down (also on the frame it went down).
    bool held = false;
    // Came up this frame.
    bool up = false;
};

}  // namespace engine
