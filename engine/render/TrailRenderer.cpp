#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldView.h"

namespace engine {

void TrailRenderer::DropExpired(float now) {
    while (count > 0 && now - points[Slot(0)].bornAt >= time) {
        first = (first + 1) % capacity;
        --count;
    }
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time;
    DropExpired(now);
    if (!emitting) {
        return;
    }
    const Vec2 here = gameObject().transform().position().XY();
    if (count > 0 && (here - points[Slot(count - 1)].position).Magnitude() < minVertexDistance) {
        return;
    }
    if (count == capacity) {
        first = (first + 1) % capacity;
        --count;
    }
    points[Slot(count)] = {here, now};
    ++count;
}

void TrailRenderer::Collect(DrawList& list, const WorldView& view, RenderBackend&) {
    if (count == 0 || time <= 0.0f) {
        return;
    }
    const float now = Time::time;
    const float depth = gameObject().transform().position().z;
    const Vec2 head = gameObject().transform().position().XY();
    const BlendMode blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    // Age 0 is the object, age 1 the tail.
    auto widthAt = [this](float age) { return startWidth + (endWidth - startWidth) * age; };
    auto ageOf = [this, now](int index) {
        return std::clamp((now - points[Slot(index)].bornAt) / time, 0.0f, 1.0f);
    };
    for (int index = 0; index < count; ++index) {
        const Vec2 from = points[Slot(index)].position;
        const Vec2 to = index + 1 < count ? points[Slot(index + 1)].position : head;
        const Vec2 along = to - from;
        const float length = along.Magnitude();
        if (length <= 0.0f) {
            continue;
        }
        const float fromAge = ageOf(index);
        const float toAge = index + 1 < count ? ageOf(index + 1) : 0.0f;
        const Vec2 side = Vec2{-along.y, along.x} / length;
        const Vec2 fromHalf = side * (widthAt(fromAge) * 0.5f);
        const Vec2 toHalf = side * (widthAt(toAge) * 0.5f);
        const Quad quad{{view.ToPixels(to + toHalf), view.ToPixels(to - toHalf),
                         view.ToPixels(from - fromHalf), view.ToPixels(from + fromHalf)}};
        const Rgba colour = Rgba::Lerp(startColor, endColor, (fromAge + toAge) * 0.5f);
        list.Add(sortingOrder, depth, quad, TextureId{}, UvRect{}, view.Lit(colour, !additive), blend);
    }
}

}  // namespace engine
