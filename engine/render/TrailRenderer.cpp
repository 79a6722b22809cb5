/*
 * Records where an object has been in a fixed ring of points and draws them as a chain of quads
 * ending at the object. LateUpdate is what changes the ring: it expires old points, then may add
 * one. Collect only reads it, treating the object's current position as one more point at index
 * count, so the streak reaches the object even between two dropped points.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldView.h"

namespace engine {

void TrailRenderer::DropExpired(float now) {
    // Points are stored in order of birth, so the first one still alive ends the search.
    while (count > 0 && now - points[Slot(0)].bornAt >= time) {
        first = (first + 1) % capacity;
        --count;
    }
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time;
    // Runs before the emitting check so that a trail that stopped emitting still fades away.
    DropExpired(now);
    if (!emitting) {
        return;
    }
    const Vec2 here = gameObject().transform().position().XY();
    if (count > 0 && (here - points[Slot(count - 1)].position).Magnitude() < minVertexDistance) {
        return;
    }
    // A full ring gives up its oldest point. With first at 5 and 128 points, first becomes 6 and
    // count 127, and the new point goes to slot (6 + 127) % 128 = 5, the one just freed.
    if (count == capacity) {
        first = (first + 1) % capacity;
        --count;
    }
    points[Slot(count)] = {here, now};
    ++count;
}

Vec2 TrailRenderer::PositionAt(int index, Vec2 head) const {
    return index < count ? points[Slot(index)].position : head;
}

float TrailRenderer::AgeAt(int index, float now) const {
    // Divides by time, which Collect has checked to be positive. The clamp holds the age at 1 for
    // a point that has outlived time but is not dropped yet.
    return index < count ? std::clamp((now - points[Slot(index)].bornAt) / time, 0.0f, 1.0f) : 0.0f;
}

bool TrailRenderer::LiesStraight(int from, int to, Vec2 head) const {
    // Points off the line by less than this share of the width do not show as a bend.
    constexpr float straightTolerance = 0.05f;
    const Vec2 origin = PositionAt(from, head);
    const Vec2 along = PositionAt(to, head) - origin;
    const float allowed = std::max(startWidth, endWidth) * straightTolerance * along.Magnitude();
    for (int between = from + 1; between < to; ++between) {
        const Vec2 offset = PositionAt(between, head) - origin;
        // The cross product is the point's distance from the line times the length of along. The
        // limit carries the same factor, so no division is needed: with a width of 0.2, a point
        // may lie 0.01 units off.
        if (std::abs(offset.x * along.y - offset.y * along.x) > allowed) {
            return false;
        }
    }
    return true;
}

void TrailRenderer::AddQuad(DrawList& list, const WorldView& view, int from, int to, Vec2 head,
                            float now) const {
    const Vec2 tail = PositionAt(from, head);
    const Vec2 front = PositionAt(to, head);
    const Vec2 along = front - tail;
    const float length = along.Magnitude();
    // Happens when a point was dropped at the object's present position: the last piece then has
    // no direction, and the division below would be by zero.
    if (length <= 0.0f) {
        return;
    }
    const float tailAge = AgeAt(from, now);
    const float frontAge = AgeAt(to, now);
    // Widths 0.2 to 0 at age 0.25 give a half width of 0.075.
    auto halfWidth = [this](float age) { return (startWidth + (endWidth - startWidth) * age) * 0.5f; };
    const Vec2 side = Vec2{-along.y, along.x} / length;
    const Vec2 tailHalf = side * halfWidth(tailAge);
    const Vec2 frontHalf = side * halfWidth(frontAge);
    // The front corners come first, matching the order of the two colours passed below.
    const Quad quad{{view.ToPixels(front + frontHalf), view.ToPixels(front - frontHalf),
                     view.ToPixels(tail - tailHalf), view.ToPixels(tail + tailHalf)}};
    const bool lit = !additive && !unlit;
    list.AddGradient(sortingOrder, gameObject().transform().position().z, quad,
                     view.Lit(Rgba::Lerp(startColor, endColor, frontAge), lit),
                     view.Lit(Rgba::Lerp(startColor, endColor, tailAge), lit),
                     additive ? BlendMode::Additive : BlendMode::Alpha);
}

void TrailRenderer::Collect(DrawList& list, const WorldView& view, RenderBackend&) {
    if (count == 0 || time <= 0.0f) {
        return;
    }
    const float now = Time::time;
    const Vec2 head = gameObject().transform().position().XY();
    const int pieces = std::max(segments, 1);
    // Rounded up to keep within the quad limit: 20 points in 8 pieces give runs of 3 and 7 quads,
    // where rounding down would give 10.
    const int evenRun = (count + pieces - 1) / pieces;
    int start = 0;
    while (start < count) {
        // What is left of the path goes in one quad once it runs straight.
        const int end = LiesStraight(start, count, head) ? count : std::min(start + evenRun, count);
        // Each quad starts at the point where the previous one ended, and the last ends at index
        // count, the object.
        AddQuad(list, view, start, end, head, now);
        start = end;
    }
}

}  // namespace engine
