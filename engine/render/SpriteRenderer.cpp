#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldRect.h"

namespace engine {

namespace {

// The pooled things of play (enemies, bullets, pickups, effects) fit on atlas pages; larger world
// pictures are loaded when first drawn.
constexpr int largestPreloadedSide = 512;

}  // namespace

Bounds SpriteRenderer::bounds() const {
    const Transform& placed = gameObject().transform();
    const WorldRect rect = WorldRect::Place(placed, DrawnSize(), sprite.pivot);
    Vec2 low = rect.corners[0];
    Vec2 high = rect.corners[0];
    for (const Vec2 corner : rect.corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {Vec3((low + high) * 0.5f, placed.position().z), Vec3((high - low) * 0.5f, 0.0f)};
}

void SpriteRenderer::Collect(DrawList& list, const WorldView& view, RenderBackend& backend) {
    const Transform& placed = gameObject().transform();
    const Vec2 drawn = DrawnSize();
    const Vec3 scale = placed.lossyScale();
    const float widthPixels = std::abs(drawn.x * scale.x) * view.pixelsPerUnit;
    const float heightPixels = std::abs(drawn.y * scale.y) * view.pixelsPerUnit;
    if (sprite.path.empty() || widthPixels < 0.5f || heightPixels < 0.5f || color.a <= 0.0f) {
        return;
    }
    const Vec2 rastered = RasterPixels(sprite, view);
    const TextureId texture = raster.Fetch(backend.textures(), sprite.path, rastered.x, rastered.y);
    if (!texture.IsValid()) {
        return;
    }
    const UvRect uv{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? 0.0f : 1.0f, flipY ? 0.0f : 1.0f};
    const Quad quad = WorldRect::Place(placed, drawn, sprite.pivot).ToPixels(view);
    list.Add(sortingOrder, placed.position().z, quad, texture, uv, view.Lit(color, !additive && !unlit),
             additive ? BlendMode::Additive : BlendMode::Alpha);
}

Vec2 SpriteRenderer::RasterPixels(const Sprite& picture, const WorldView& view) const {
    const Vec2 rastered = stretchRaster ? picture.size : size.value_or(picture.size);
    const Vec3 scale = gameObject().transform().lossyScale();
    return {std::abs(rastered.x * scale.x) * view.pixelsPerUnit,
            std::abs(rastered.y * scale.y) * view.pixelsPerUnit};
}

void SpriteRenderer::RequestArt(const WorldView& view, RenderBackend& backend) {
    RequestArtOf(sprite, view, backend);
}

void SpriteRenderer::RequestArtOf(const Sprite& picture, const WorldView& view,
                                  RenderBackend& backend) const {
    const Vec2 rastered = RasterPixels(picture, view);
    if (picture.path.empty() || rastered.x < 0.5f || rastered.y < 0.5f) {
        return;
    }
    backend.textures().Preload(picture.path, TextureCache::RasterSize(rastered.x),
                               TextureCache::RasterSize(rastered.y), largestPreloadedSide);
}

void SpriteRenderer::ListAssets(std::vector<std::string>& files) const {
    if (!sprite.path.empty()) {
        files.push_back(sprite.path);
    }
}

}  // namespace engine
