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
    // Most quads the trail is drawn with. Each quad shades from one end's colour to the other's and
    // spans every point that lies straight on, so a straight streak is one quad; a bent path is cut
    // into at most this many even runs of points, followed more coarsely the fewer there are.
    int segments = 8;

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
    // Point index of the trail, or the object itself at index count.
    Vec2 PositionAt(int index, Vec2 head) const;
    // 0 at the object, 1 at the end of a point's life.
    float AgeAt(int index, float now) const;
    // True when every point between from and to lies on the straight line joining them.
    bool LiesStraight(int from, int to, Vec2 head) const;
    void AddQuad(DrawList& list, const WorldView& view, int from, int to, Vec2 head, float now) const;
    void DropExpired(float now);

    std::array<Point, capacity> points{};
    int first = 0;
    int count = 0;
};

}  // namespace engine
