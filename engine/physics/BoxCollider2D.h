#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle collider, aligned with its object's axes.
class BoxCollider2D : public Collider2D {
public:
    // Width and height in the object's own units, before scaling; default 1 x 1.
    Vec2 size() const { return sizeValue; }
    void SetSize(Vec2 localSize);

    ColliderShape Shape(Vec2 worldScale) const override;

private:
    Vec2 sizeValue{1.0f, 1.0f};
};

}  // namespace engine
