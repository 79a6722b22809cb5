#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle collider; scaled by the larger of its object's x and y world scale.
class CircleCollider2D : public Collider2D {
public:
    // In the object's own units, before scaling; default 0.5.
    float radius() const { return radiusValue; }
    void SetRadius(float localRadius);

    ColliderShape Shape(Vec2 worldScale) const override;

private:
    float radiusValue = 0.5f;
};

}  // namespace engine
