/*
 * Collects quads, sorts them into drawing order and hands them to the backend. Sort must run
 * between the last Add and Submit, which draws the items in whatever order they stand.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

constexpr std::size_t reservedItems = 4096;

// Depth is negated so that larger z comes first. The sequence number differs for every item in the
// list, so std::sort, which isn't stable, still gives one fixed order.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    return std::tuple(a.sortingOrder, -a.depth, a.texture.value, static_cast<int>(a.blend), a.sequence) <
           std::tuple(b.sortingOrder, -b.depth, b.texture.value, static_cast<int>(b.blend), b.sequence);
}

}  // namespace

DrawList::DrawList() {
    items.reserve(reservedItems);
}

void DrawList::Add(int sortingOrder, float depth, const Quad& quad, TextureId texture, UvRect uv, Rgba tint,
                   BlendMode blend) {
    items.push_back(
        {sortingOrder, depth, texture, blend, static_cast<int>(items.size()), quad, uv, tint, tint});
}

void DrawList::AddGradient(int sortingOrder, float depth, const Quad& quad, Rgba top, Rgba bottom,
                           BlendMode blend) {
    items.push_back({sortingOrder, depth, TextureId{}, blend, static_cast<int>(items.size()), quad, UvRect{},
                     top, bottom});
}

void DrawList::Sort() {
    std::sort(items.begin(), items.end(), DrawsBefore);
}

void DrawList::Submit(RenderBackend& backend) const {
    for (const DrawItem& item : items) {
        // Equal colours need no gradient, so a gradient with matching ends also takes the DrawQuad
        // path, with its default texture id.
        if (item.tint == item.bottomTint) {
            backend.DrawQuad(item.quad, item.texture, item.uv, item.tint, item.blend);
        } else {
            backend.DrawGradientQuad(item.quad, item.tint, item.bottomTint, item.blend);
        }
    }
}

}  // namespace engine
