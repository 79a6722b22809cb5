#pragma once

#include "engine/core/Vec2.h"

// The visible screen's corners in the world, through the main camera.
class ScreenEdges {
public:
    // World x of the right edge and world y of the top edge (the top-right pixel corner at the
    // camera's depth); the origin when the scene has no camera.
    static engine::Vec2 TopRight();
};
