/*
 * Holds a colour as a plain value that can be compared, tinted and blended at compile time.
 */
#pragma once

namespace engine {

// A colour of four floats in 0..1.
struct Rgba {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Rgba&) const = default;

    // Tints channel by channel, alpha included: White changes nothing and Clear gives Clear.
    // Results are not clamped.
    constexpr Rgba operator*(Rgba other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }

    static constexpr Rgba White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Rgba Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Rgba Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Linear blend, t clamped to 0..1.
    static constexpr Rgba Lerp(Rgba from, Rgba to, float t) {
        // With t = 0.25, Black to White gives 0.25 in r, g and b and keeps alpha 1.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

}  // namespace engine
