#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// A collider's outline in its own object's frame, already scaled by the object's world scale
// (world units, no rotation: the frame's rotation is added when the outline joins a body).
struct ColliderShape {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vec2 center;
    // Box only: half the width and height.
    Vec2 halfExtents;
    // Circle only.
    float radius = 0.0f;
};

}  // namespace engine
