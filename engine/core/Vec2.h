#pragma once

#include <cmath>

namespace engine {

// A point, offset or velocity in world units (or pixels where a function says so).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { x += other.x; y += other.y; return *this; }
    constexpr Vec2& operator-=(Vec2 other) { x -= other.x; y -= other.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    // Moves current towards target by at most maxDistance, landing on target when closer.
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
        const Vec2 delta = target - current;
        const float distance = delta.Magnitude();
        if (distance <= maxDistance || distance == 0.0f) {
            return target;
        }
        return current + delta / distance * maxDistance;
    }

    static Vec2 Lerp(Vec2 from, Vec2 to, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return from + (to - from) * t;
    }
};

}  // namespace engine
