#pragma once

#include <array>

#include "engine/core/Vec2.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/WorldView.h"

namespace engine {

class Transform;

// A rectangle placed in the world by a transform, as its four world corners in the order top-left,
// top-right, bottom-right, bottom-left. Turning about the x or y axis foreshortens it, the way a flat
// picture looks when it turns away from an orthographic camera.
struct WorldRect {
    std::array<Vec2, 4> corners;

    // A width x height rectangle whose pivot (0..1 from its bottom-left) sits at the transform's origin.
    static WorldRect Place(const Transform& transform, Vec2 size, Vec2 pivot);

    // The world point at fractions (0..1) of the width and height from the bottom-left corner.
    Vec2 At(float acrossFraction, float upFraction) const;
    // The part between two fractions of the width and two of the height.
    WorldRect Part(float left, float bottom, float right, float top) const;
    Quad ToPixels(const WorldView& view) const;
};

}  // namespace engine
