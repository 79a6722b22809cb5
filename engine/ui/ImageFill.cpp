#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Texture coordinates of canvas points inside the image rectangle (v runs down the sprite).
struct UvFrame {
    Vec2 low;
    Vec2 high;

    float U(float x) const { return (x - low.x) / (high.x - low.x); }
    float V(float y) const { return (high.y - y) / (high.y - low.y); }
};

UiQuad RectPiece(const UvFrame& frame, Vec2 a, Vec2 b) {
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vec2 high{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {{Vec2{low.x, high.y}, high, Vec2{high.x, low.y}, low},
            {frame.U(low.x), frame.V(high.y), frame.U(high.x), frame.V(low.y)}};
}

// A triangle with its right angle at corner and legs along the axes. A quad maps uv corner by
// corner, so its first three corners (top-left, top-right, bottom-right) take the triangle when
// the first leg is horizontal and the second vertical; the fourth repeats the third.
UiQuad TrianglePiece(const UvFrame& frame, Vec2 corner, Vec2 horizontalEnd, Vec2 verticalEnd) {
    return {{horizontalEnd, corner, verticalEnd, verticalEnd},
            {frame.U(horizontalEnd.x), frame.V(corner.y), frame.U(corner.x), frame.V(verticalEnd.y)}};
}

// One quarter of the sweep: it starts on the axis `start` and turns towards the axis `end`.
struct Quarter {
    Vec2 start;
    Vec2 end;
};

// Clockwise from twelve o'clock: up to right, right to down, down to left, left to up.
constexpr std::array<Quarter, 4> quarters{{
    {{0.0f, 1.0f}, {1.0f, 0.0f}},
    {{1.0f, 0.0f}, {0.0f, -1.0f}},
    {{0.0f, -1.0f}, {-1.0f, 0.0f}},
    {{-1.0f, 0.0f}, {0.0f, 1.0f}},
}};

float Along(Vec2 axis, Vec2 half) {
    return axis.x != 0.0f ? half.x : half.y;
}

void BuildQuarter(const UvFrame& frame, const Quarter& quarter, float angle, std::vector<UiQuad>& quads) {
    const Vec2 centre = (frame.low + frame.high) * 0.5f;
    const Vec2 half = (frame.high - frame.low) * 0.5f;
    const float startReach = Along(quarter.start, half);
    const float endReach = Along(quarter.end, half);
    const Vec2 outerCorner = centre + quarter.start * startReach + quarter.end * endReach;
    const bool endIsHorizontal = quarter.end.x != 0.0f;
    if (angle >= std::numbers::pi_v<float> / 2.0f) {
        quads.push_back(RectPiece(frame, centre, outerCorner));
        return;
    }
    // Up to the outer corner the ray leaves through the edge across the start axis; past it,
    // through the edge across the end axis, and the part before that edge is a full strip.
    if (std::tan(angle) * startReach <= endReach) {
        const Vec2 edgeMiddle = centre + quarter.start * startReach;
        const Vec2 hit = edgeMiddle + quarter.end * (startReach * std::tan(angle));
        quads.push_back(endIsHorizontal ? TrianglePiece(frame, edgeMiddle, hit, centre)
                                        : TrianglePiece(frame, edgeMiddle, centre, hit));
        return;
    }
    const Vec2 foot = centre + quarter.start * (endReach / std::tan(angle));
    const Vec2 hit = foot + quarter.end * endReach;
    quads.push_back(endIsHorizontal ? TrianglePiece(frame, foot, hit, centre)
                                    : TrianglePiece(frame, foot, centre, hit));
    quads.push_back(RectPiece(frame, foot, outerCorner));
}

}  // namespace

void ImageFill::Build(FillMethod method, float fillAmount, Vec2 low, Vec2 high, std::vector<UiQuad>& quads) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f || high.x <= low.x || high.y <= low.y) {
        return;
    }
    const UvFrame frame{low, high};
    if (method == FillMethod::Horizontal) {
        quads.push_back(RectPiece(frame, low, {low.x + (high.x - low.x) * amount, high.y}));
        return;
    }
    const float sweep = amount * 2.0f * std::numbers::pi_v<float>;
    for (size_t index = 0; index < quarters.size(); ++index) {
        const float angle = sweep - static_cast<float>(index) * std::numbers::pi_v<float> / 2.0f;
        if (angle <= 0.0f) {
            break;
        }
        BuildQuarter(frame, quarters[index], angle, quads);
    }
}

UiQuad ImageFill::Whole(Vec2 low, Vec2 high) {
    return RectPiece(UvFrame{low, high}, low, high);
}

}  // namespace engine
