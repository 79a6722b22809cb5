/*
 * Stores a circle's local radius and turns it into a world-scaled outline on request.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float localRadius) {
    radiusValue = localRadius;
    Rebuild();
}

ColliderShape CircleCollider2D::Shape(Vec2 worldScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = ScaledOffset(worldScale);
    // Radius 0.5 at scale (2, -4) gives 0.5 * 4 = 2.
    shape.radius = std::abs(radiusValue) * std::max(std::abs(worldScale.x), std::abs(worldScale.y));
    return shape;
}

}  // namespace engine
