#pragma once

#include "engine/core/Vec3.h"

namespace engine {

// An axis-aligned box in world units.
struct Bounds {
    Vec3 center;
    // Half the size on each axis.
    Vec3 extents;

    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
};

}  // namespace engine
