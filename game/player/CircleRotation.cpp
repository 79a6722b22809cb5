#include "game/player/CircleRotation.h"

#include <cmath>

#include "engine/core/Transform.h"

// The angle is kept within one turn, so a ring spinning for hours keeps its precision.
void CircleRotation::Update() {
    engine::Transform& turned = transform();
    const engine::Vec3 angles = turned.localEulerAngles();
    turned.SetLocalEulerAngles({angles.x, angles.y, std::fmod(angles.z + rotationSpeed, 360.0f)});
}
