/*
 * Turns local position, angles and scale into world values and back. Nothing is cached: each world
 * read walks up the parents, so moving an object moves its descendants without touching them.
 * World setters go the other way, expressing the value in the parent's frame and storing only the
 * local result. Place and Unplace are the two directions of that conversion.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Positive degrees turn counterclockwise with y up: (1, 0) by 90 gives about (0, 1).
Vec2 RotateZ(Vec2 v, float degrees) {
    // Most objects and their parents are not turned; cos 0 and sin 0 would leave v as it is.
    if (degrees == 0.0f) {
        return v;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Transform::Transform(SceneObject& owner) : owner(owner) {}

// One walk up the hierarchy gives position, angles and scale together; asking for each on its own
// would walk it again for every level.
Transform::WorldFrame Transform::World() const {
    const SceneObject* parent = owner.parent();
    if (!parent) {
        return {local, localAngles, scale};
    }
    const WorldFrame outer = FrameOf(*parent);
    return {Place(outer, local), outer.angles + localAngles, outer.scale.Scaled(scale)};
}

[[gnu::always_inline]] inline Transform::WorldFrame Transform::FrameOf(const SceneObject& parent) {
    const Transform& outer = parent.transform();
    // An object at the root has no outer frame, so its local values already are its world values.
    return parent.parent() ? outer.World() : WorldFrame{outer.local, outer.localAngles, outer.scale};
}

// Inlined, as it sits on the path of every body's sync with its transform each physics step.
[[gnu::always_inline]] inline Vec3 Transform::Place(const WorldFrame& frame, Vec3 localPoint) {
    // Scale, then turn, then shift. With a frame at (10, 0), turned 90 degrees and scaled by 2,
    // the local point (1, 0) becomes (2, 0), then (0, 2), and lands at (10, 2).
    const Vec2 scaled{localPoint.x * frame.scale.x, localPoint.y * frame.scale.y};
    const Vec2 turned = RotateZ(scaled, frame.angles.z);
    return {frame.position.x + turned.x, frame.position.y + turned.y,
            frame.position.z + localPoint.z * frame.scale.z};
}

Vec3 Transform::position() const {
    const SceneObject* parent = owner.parent();
    return parent ? Place(FrameOf(*parent), local) : local;
}

Transform::Pose Transform::worldPose() const {
    const SceneObject* parent = owner.parent();
    if (!parent) {
        return {local, localAngles};
    }
    const WorldFrame outer = FrameOf(*parent);
    return {Place(outer, local), outer.angles + localAngles};
}

Transform::Pose Transform::MoveInPlane(Vec2 worldXY) {
    const SceneObject* parent = owner.parent();
    if (!parent) {
        local = Vec3(worldXY, local.z);
        return {local, localAngles};
    }
    const WorldFrame outer = FrameOf(*parent);
    // The current world z is worked out from the old local value before that is overwritten.
    local = Unplace(outer, Vec3(worldXY, Place(outer, local).z));
    // Placed again rather than echoing worldXY, because an axis with zero parent scale cannot
    // reach the requested value.
    return {Place(outer, local), outer.angles + localAngles};
}

void Transform::SetPosition(Vec3 value) {
    local = owner.parent() ? owner.parent()->transform().InverseTransformPoint(value) : value;
}

Vec3 Transform::eulerAngles() const {
    return owner.parent() ? owner.parent()->transform().eulerAngles() + localAngles : localAngles;
}

void Transform::SetEulerAngles(Vec3 degrees) {
    // The difference is not wrapped: 10 degrees under a parent at 350 is stored as -340, which
    // sums back to 10.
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
    // Turned by the world angle, so at 90 degrees an offset of (1, 0) moves the object along world
    // y. Passing through SetPosition keeps the distance in world units whatever the parent's
    // scale.
    const Vec2 turned = RotateZ(offset.XY(), eulerAngles().z);
    SetPosition(position() + Vec3(turned, offset.z));
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const { return Place(World(), localPoint); }

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const { return Unplace(World(), worldPoint); }

[[gnu::always_inline]] inline Vec3 Transform::Unplace(const WorldFrame& frame, Vec3 worldPoint) {
    // Undoes Place in reverse order: shift back, turn back, then divide by the scale.
    const Vec2 unturned = RotateZ(worldPoint.XY() - frame.position.XY(), -frame.angles.z);
    // A zero scale flattens the axis, so no local value can be recovered; 0 keeps infinities and
    // NaN from this division out of the result.
    auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {divide(unturned.x, frame.scale.x), divide(unturned.y, frame.scale.y),
            divide(worldPoint.z - frame.position.z, frame.scale.z)};
}

}  // namespace engine
