#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

Vec2 RotateZ(Vec2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Transform::Transform(SceneObject& owner) : owner(owner) {}

Vec3 Transform::position() const { return owner.parent() ? owner.parent()->transform().TransformPoint(local) : local; }

void Transform::SetPosition(Vec3 value) {
    local = owner.parent() ? owner.parent()->transform().InverseTransformPoint(value) : value;
}

Vec3 Transform::eulerAngles() const {
    return owner.parent() ? owner.parent()->transform().eulerAngles() + localAngles : localAngles;
}

void Transform::SetEulerAngles(Vec3 degrees) {
    localAngles = owner.parent() ? degrees - owner.parent()->transform().eulerAngles() : degrees;
}

void Transform::SetPositionAndRotation(Vec3 worldPosition, Vec3 worldDegrees) {
    SetPosition(worldPosition);
    SetEulerAngles(worldDegrees);
}

Vec3 Transform::lossyScale() const {
    return owner.parent() ? owner.parent()->transform().lossyScale().Scaled(scale) : scale;
}

Vec2 Transform::up() const { return RotateZ({0.0f, 1.0f}, eulerAngles().z); }

Vec2 Transform::right() const { return RotateZ({1.0f, 0.0f}, eulerAngles().z); }

void Transform::Translate(Vec3 offset) {
    const Vec2 turned = RotateZ(offset.XY(), eulerAngles().z);
    SetPosition(position() + Vec3(turned, offset.z));
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const {
    const Vec3 worldScale = lossyScale();
    const Vec2 scaled{localPoint.x * worldScale.x, localPoint.y * worldScale.y};
    const Vec2 turned = RotateZ(scaled, eulerAngles().z);
    const Vec3 origin = position();
    return {origin.x + turned.x, origin.y + turned.y, origin.z + localPoint.z * worldScale.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 origin = position();
    const Vec3 worldScale = lossyScale();
    const Vec2 unturned = RotateZ(worldPoint.XY() - origin.XY(), -eulerAngles().z);
    auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {divide(unturned.x, worldScale.x), divide(unturned.y, worldScale.y),
            divide(worldPoint.z - origin.z, worldScale.z)};
}

}  // namespace engine
