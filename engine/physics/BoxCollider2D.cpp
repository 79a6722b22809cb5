/*
 * Stores a box's local size and turns it into a world-scaled outline on request.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vec2 localSize) {
    sizeValue = localSize;
    Rebuild();
}

ColliderShape BoxCollider2D::Shape(Vec2 worldScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = ScaledOffset(worldScale);
    // abs keeps the extents of mirrored objects positive: size 2 at scale -3 gives a half width of
    // 3.
    shape.halfExtents = {std::abs(sizeValue.x * worldScale.x) * 0.5f,
                         std::abs(sizeValue.y * worldScale.y) * 0.5f};
    return shape;
}

}  // namespace engine
