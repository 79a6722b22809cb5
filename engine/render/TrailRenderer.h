#pragma once

#include <array>

#include "engine/core/Rgba.h"
#include "engine/core/Vec2.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// A streak behind a moving object: points dropped along its path live `time` seconds of game time,
// narrowing and fading from the start values at the object to the end values at the tail.
class TrailRenderer : public WorldRenderer {
public:
    static constexpr int capacity = 128;

    // Seconds of game time a point of the trail lives.
    float time = 0.25f;
    // Widths in world units at the object and at the tail.
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Rgba startColor = Rgba::White();
    Rgba endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // The object must move this far (world units) before a new point is dropped.
    float minVertexDistance = 0.05f;
    // Drops new points while true; the existing ones still fade.
    bool emitting = true;
    // Adds light and is not darkened by the global light.
    bool additive = false;

    // Forgets every point, so the next frame starts a new streak at the object (a pooled bullet
    // placed elsewhere leaves no line from its old position).
    void Clear() { count = 0; }
    // Points currently in the trail, oldest first.
    int positionCount() const { return count; }
    Vec2 GetPosition(int index) const { return points[Slot(index)].position; }

    // Drops expired points and adds the object's position when it has moved far enough.
    void LateUpdate() override;
    void Collect(DrawList& list, const WorldView& view, RenderBackend& backend) override;

private:
    struct Point {
        Vec2 position;
        float bornAt;
    };

    std::size_t Slot(int index) const { return static_cast<std::size_t>((first + index) % capacity); }
    void DropExpired(float now);

    std::array<Point, capacity> points{};
    int first = 0;
    int count = 0;
};

}  // namespace engine
