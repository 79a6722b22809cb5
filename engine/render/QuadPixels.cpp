/*
 * Converts quads with float corners into whole-pixel rectangles, rounding to suit the use. Bounds
 * rounds outwards so no touched pixel is missed, OpaquePart rounds inwards so no doubtful pixel is
 * claimed, and Snap rounds to the nearest. OpaquePart reads just corners 0, 1 and 3, so its quad
 * has to pass IsUpright first. The functions share no state.
 */
#include "engine/render/QuadPixels.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// One axis of OpaquePart: the quad runs from `from` to `to` while its texture coordinate runs from
// uvFrom to uvTo.
bool OpaqueSpan(float from, float to, float uvFrom, float uvTo, float opaqueFrom, float opaqueTo, int& start,
                int& length) {
    // A texture coordinate that does not change along the axis cannot be mapped back to pixels;
    // the division below would be by zero.
    if (uvFrom == uvTo) {
        return false;
    }
    const float low = std::max(std::min(uvFrom, uvTo), opaqueFrom);
    const float high = std::min(std::max(uvFrom, uvTo), opaqueTo);
    if (low >= high) {
        return false;
    }
    // Maps the opaque texture range back onto the quad. A mirrored axis makes a larger than b,
    // hence the min and max that follow.
    const float a = from + (low - uvFrom) / (uvTo - uvFrom) * (to - from);
    const float b = from + (high - uvFrom) / (uvTo - uvFrom) * (to - from);
    // With a quad over 0..64, uv 0..1 and opaque 0.25..0.75, a is 16 and b is 48, so start is 17
    // and length 30: pixels 17 to 46.
    start = static_cast<int>(std::ceil(std::min(a, b))) + 1;
    length = static_cast<int>(std::floor(std::max(a, b))) - 1 - start;
    return length > 0;
}

}  // namespace

bool QuadPixels::IsUpright(const Quad& quad) {
    const auto& c = quad.corners;
    // Compared exactly, so the slightest slant fails. Mirrored quads pass, but one given a quarter
    // turn does not, as its edge from corner 0 to 1 runs down the frame.
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

Quad QuadPixels::Snap(const Quad& quad) {
    Quad snapped = quad;
    for (Vec2& corner : snapped.corners) {
        // Equal coordinates round alike, so an upright quad stays upright.
        corner = {std::round(corner.x), std::round(corner.y)};
    }
    return snapped;
}

PixelRect QuadPixels::Bounds(const Quad& quad) {
    float left = quad.corners[0].x;
    float right = left;
    float top = quad.corners[0].y;
    float bottom = top;
    for (const Vec2 corner : quad.corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    // Sides at 2.3 and 5.1 give x 2 and width 4.
    const auto x = static_cast<int>(std::floor(left));
    const auto y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

PixelRect QuadPixels::Intersect(PixelRect a, PixelRect b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a zero width or height, not a negative one.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::optional<PixelRect> QuadPixels::OpaquePart(const Quad& upright, UvRect uv, UvRect opaque) {
    PixelRect part;
    const auto& c = upright.corners;
    // Both axes must keep some length; a part filled on one axis alone is not returned.
    if (OpaqueSpan(c[0].x, c[1].x, uv.left, uv.right, opaque.left, opaque.right, part.x, part.width) &&
        OpaqueSpan(c[0].y, c[3].y, uv.top, uv.bottom, opaque.top, opaque.bottom, part.y, part.height)) {
        return part;
    }
    return std::nullopt;
}

}  // namespace engine
