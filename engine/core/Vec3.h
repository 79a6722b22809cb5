/*
 * Holds three floats as a value, with arithmetic that returns new vectors except for += and -=,
 * which change the left side in place. It builds on Vec2: a Vec2 widens into it with a chosen z,
 * and XY() narrows it again.
 */
#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// A position, offset, scale or set of Euler angles (degrees) in world space.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Not explicit, so a Vec2 converts silently where a Vec3 is expected and gets z = 0.
    constexpr Vec3(Vec2 xy, float zValue = 0.0f) : x(xy.x), y(xy.y), z(zValue) {}

    constexpr Vec2 XY() const { return {x, y}; }

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { x += other.x; y += other.y; z += other.z; return *this; }
    constexpr Vec3& operator-=(Vec3 other) { x -= other.x; y -= other.y; z -= other.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    // Component-wise product, used to combine scales.
    constexpr Vec3 Scaled(Vec3 other) const { return {x * other.x, y * other.y, z * other.z}; }

    // Comparing squared lengths avoids the square root: (1, 2, 2) gives 9 here and 3 from
    // Magnitude.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
};

}  // namespace engine
