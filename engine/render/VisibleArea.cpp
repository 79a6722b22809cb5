/*
 * Finds the part of a picture that is not fully transparent and uses it to draw less. Find scans
 * the pixels once for a bounding rectangle; Trim and UprightPixels take such an area as picture
 * fractions and map it onto a quad, either cutting the quad down or answering the pixels it
 * covers. Both refuse texture coordinates outside 0 to 1.
 */
#include "engine/render/VisibleArea.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool IsParallelogram(const Quad& quad) {
    constexpr float tolerance = 0.01f;
    // Corners 0 and 2 are opposite, as are 1 and 3. The diagonals of a parallelogram share their
    // midpoint, so the two sums must agree.
    const Vec2 gap = quad.corners[0] + quad.corners[2] - quad.corners[1] - quad.corners[3];
    return std::abs(gap.x) <= tolerance && std::abs(gap.y) <= tolerance;
}

bool WithinPicture(UvRect uv) {
    const auto inside = [](float value) { return value >= 0.0f && value <= 1.0f; };
    return inside(uv.left) && inside(uv.right) && inside(uv.top) && inside(uv.bottom);
}

// The share along from..to (either way round) where the range low..high starts and ends; false
// when they do not overlap.
bool Overlap(float from, float to, float low, float high, float& start, float& end) {
    // The caller rules out a zero span. For a mirrored 1 to 0 and a range of 0.25 to 0.5 the
    // shares are 0.75 and 0.5, and min and max put them in order as 0.5 to 0.75.
    const float span = to - from;
    const float atLow = (low - from) / span;
    const float atHigh = (high - from) / span;
    start = std::max(0.0f, std::min(atLow, atHigh));
    end = std::min(1.0f, std::max(atLow, atHigh));
    // Ranges that merely touch count as not overlapping.
    return start < end;
}

}  // namespace

PixelRect VisibleArea::Find(const std::uint8_t* rgba, int width, int height, int pitch) {
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int row = 0; row < height; ++row) {
        // The pitch is in bytes and may be more than width * 4, so rows are stepped by it.
        const std::uint8_t* pixels = rgba + static_cast<std::ptrdiff_t>(row) * pitch;
        for (int column = 0; column < width; ++column) {
            if (pixels[column * 4 + 3] != 0) {
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = row;
            }
        }
    }
    // Still at its starting value: no pixel had any alpha.
    if (right < 0) {
        return {};
    }
    // Keeps a margin of one pixel, cut off at the picture's edges: drawn columns 0 to 4 of 10 give
    // left 0, right 5 and a width of 6.
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(width - 1, right + 1);
    bottom = std::min(height - 1, bottom + 1);
    return {left, top, right - left + 1, bottom - top + 1};
}

std::optional<PixelRect> VisibleArea::UprightPixels(const Quad& upright, UvRect uv, UvRect visible) {
    // Equal coordinates would make the mappings below divide by zero.
    if (!WithinPicture(uv) || uv.left == uv.right || uv.top == uv.bottom) {
        return std::nullopt;
    }
    const Vec2 from = upright.corners[0];
    const Vec2 to = upright.corners[2];
    const auto x = [&](float u) { return from.x + (u - uv.left) / (uv.right - uv.left) * (to.x - from.x); };
    const auto y = [&](float v) { return from.y + (v - uv.top) / (uv.bottom - uv.top) * (to.y - from.y); };
    // A mirrored picture swaps the two ends, hence the min and max.
    const float left = std::min(x(visible.left), x(visible.right));
    const float right = std::max(x(visible.left), x(visible.right));
    const float top = std::min(y(visible.top), y(visible.bottom));
    const float bottom = std::max(y(visible.top), y(visible.bottom));
    const auto low = [](float value) { return static_cast<int>(std::floor(value)); };
    const auto high = [](float value) { return static_cast<int>(std::ceil(value)); };
    // Rounds outward so partly covered pixels are included: 150.3 to 199.2 becomes 150 with a
    // width of 50.
    return PixelRect{low(left), low(top), high(right) - low(left), high(bottom) - low(top)};
}

// Answers false when nothing visible would be drawn, leaving quad and uv as they were. True means
// draw it, trimmed or, where trimming does not apply, unchanged.
bool VisibleArea::Trim(Quad& quad, UvRect& uv, UvRect visible) {
    if (!IsParallelogram(quad) || !WithinPicture(uv)) {
        return true;
    }
    float across0 = 0.0f;
    float across1 = 1.0f;
    float down0 = 0.0f;
    float down1 = 1.0f;
    // A side with one constant coordinate has no span to divide by and keeps its full extent.
    if (uv.left != uv.right && !Overlap(uv.left, uv.right, visible.left, visible.right, across0, across1)) {
        return false;
    }
    if (uv.top != uv.bottom && !Overlap(uv.top, uv.bottom, visible.top, visible.bottom, down0, down1)) {
        return false;
    }
    const Vec2 origin = quad.corners[0];
    const Vec2 across = quad.corners[1] - origin;
    const Vec2 down = quad.corners[3] - origin;
    const auto at = [&](float a, float d) { return origin + across * a + down * d; };
    // Quad and uv are cut by the same shares, so the picture does not shift or stretch. With uv 0
    // to 1 and visible 0.25 to 0.75, a quad 200 wide keeps 50 to 150 and uv becomes 0.25 to 0.75.
    quad.corners = {at(across0, down0), at(across1, down0), at(across1, down1), at(across0, down1)};
    const float uSpan = uv.right - uv.left;
    const float vSpan = uv.bottom - uv.top;
    uv = {uv.left + uSpan * across0, uv.top + vSpan * down0, uv.left + uSpan * across1,
          uv.top + vSpan * down1};
    return true;
}

}  // namespace engine
