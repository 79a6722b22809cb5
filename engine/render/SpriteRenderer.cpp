/*
 * Turns a sprite and its object's transform into one textured quad in the draw list, and measures
 * the world box of that quad. Both go through DrawnSize() and WorldRect::Place, so box and picture
 * agree on size and pivot. The raster is fetched at the size covered on screen, so it follows the
 * object's scale and the view's pixelsPerUnit.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldRect.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Transform& placed = gameObject().transform();
    const WorldRect rect = WorldRect::Place(placed, DrawnSize(), sprite.pivot);
    // Starts from a real corner, not zero, so a box away from the origin does not grow to include
    // it.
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
    // With stretchRaster, a sprite 2 units wide drawn at 0.5 still fetches the 2-unit raster; only
    // the quad narrows.
    const Vec2 rastered = stretchRaster ? sprite.size : drawn;
    const TextureId texture =
        raster.Fetch(backend.textures(), sprite.path, std::abs(rastered.x * scale.x) * view.pixelsPerUnit,
                     std::abs(rastered.y * scale.y) * view.pixelsPerUnit);
    if (!texture.IsValid()) {
        return;
    }
    // Swapping an axis's two ends mirrors the picture while the quad's corners stay put.
    const UvRect uv{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? 0.0f : 1.0f, flipY ? 0.0f : 1.0f};
    const Quad quad = WorldRect::Place(placed, drawn, sprite.pivot).ToPixels(view);
    list.Add(sortingOrder, placed.position().z, quad, texture, uv, view.Lit(color, !additive && !unlit),
             additive ? BlendMode::Additive : BlendMode::Alpha);
}

void SpriteRenderer::ListAssets(std::vector<std::string>& files) const {
    if (!sprite.path.empty()) {
        files.push_back(sprite.path);
    }
}

}  // namespace engine
