/*
 * Works out four world corners once in Place; later points, parts and pixel quads are derived from
 * those corners alone, without the transform.
 */
#include "engine/render/WorldRect.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace engine {

namespace {

float CosDegrees(float degrees) {
    return std::cos(degrees * std::numbers::pi_v<float> / 180.0f);
}

}  // namespace

WorldRect WorldRect::Place(const Transform& transform, Vec2 size, Vec2 pivot) {
    const Vec3 angles = transform.eulerAngles();
    // Turning about y narrows the width and turning about x the height: 60 degrees about y makes a
    // width of 4 into 2. Past 90 degrees the cosine is negative, so left and right change places.
    const float width = size.x * CosDegrees(angles.y);
    const float height = size.y * CosDegrees(angles.x);
    const float left = -pivot.x * width;
    const float bottom = -pivot.y * height;
    auto world = [&transform](float x, float y) { return transform.TransformPoint({x, y, 0.0f}).XY(); };
    return {{world(left, bottom + height), world(left + width, bottom + height), world(left + width, bottom),
             world(left, bottom)}};
}

Vec2 WorldRect::At(float acrossFraction, float upFraction) const {
    const Vec2 bottomLeft = corners[3];
    // The two edges leaving the bottom-left corner serve as axes, so At(0.5, 0.5) is the centre of
    // a tilted rectangle too.
    return bottomLeft + (corners[2] - bottomLeft) * acrossFraction + (corners[0] - bottomLeft) * upFraction;
}

WorldRect WorldRect::Part(float left, float bottom, float right, float top) const {
    return {{At(left, top), At(right, top), At(right, bottom), At(left, bottom)}};
}

Quad WorldRect::ToPixels(const WorldView& view) const {
    return {{view.ToPixels(corners[0]), view.ToPixels(corners[1]), view.ToPixels(corners[2]),
             view.ToPixels(corners[3])}};
}

}  // namespace engine
