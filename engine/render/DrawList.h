#pragma once

#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// One world quad waiting to be drawn.
struct DrawItem {
    int sortingOrder = 0;
    // World z: at equal sorting order, farther (larger z) draws first.
    float depth = 0.0f;
    TextureId texture;
    BlendMode blend = BlendMode::Alpha;
    // Collection order, the last tie-breaker, so equal items keep a stable order.
    int sequence = 0;
    Quad quad;
    UvRect uv;
    Rgba tint;
    // The colour of the quad's last two corners; differs from tint for a gradient.
    Rgba bottomTint;
};

// The world quads of a frame: sorted by sorting order and depth, then grouped by texture and blend
// mode so the backend can batch them. Keeps its storage from frame to frame.
class DrawList {
public:
    DrawList();

    void Clear() { items.clear(); }
    void Add(int sortingOrder, float depth, const Quad& quad, TextureId texture, UvRect uv, Rgba tint,
             BlendMode blend);
    // A solid quad shading from top (first two corners) to bottom (last two).
    void AddGradient(int sortingOrder, float depth, const Quad& quad, Rgba top, Rgba bottom, BlendMode blend);
    void Sort();
    void Submit(RenderBackend& backend) const;

    int size() const { return static_cast<int>(items.size()); }
    const DrawItem& operator[](int index) const { return items[static_cast<std::size_t>(index)]; }

private:
    std::vector<DrawItem> items;
};

}  // namespace engine
