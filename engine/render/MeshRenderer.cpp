#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldRect.h"

namespace engine {

namespace {

// One stretch of a tiled axis that shows a single copy of the texture.
struct Span {
    float quadFrom;     // fraction of the quad where it starts
    float quadTo;       // fraction of the quad where it ends
    float textureFrom;  // position within the copy, 0..1
    float textureTo;
};

// Splits the texture range offset .. offset + scale, laid along the quad, at every wrap of the
// texture. Answers how many spans it wrote.
int SplitAtWraps(float offset, float scale, Span* spans, int capacity) {
    if (scale <= 0.0f) {
        return 0;
    }
    // Only the position within one copy matters; dropping whole copies keeps the precision of a
    // strip whose offset has grown for a long run.
    offset -= std::floor(offset);
    const float end = offset + scale;
    float from = offset;
    int count = 0;
    while (from < end && count < capacity) {
        const float copy = std::floor(from);
        const float to = std::min(end, copy + 1.0f);
        spans[count++] = {(from - offset) / scale, (to - offset) / scale, from - copy, to - copy};
        from = to;
    }
    return count;
}

}  // namespace

void MeshRenderer::Collect(DrawList& list, const WorldView& view, RenderBackend& backend) {
    const Transform& placed = gameObject().transform();
    const Vec3 scale = placed.lossyScale();
    const Vec2 tiling = material.mainTextureScale;
    if (material.mainTexture.empty() || tiling.x <= 0.0f || tiling.y <= 0.0f) {
        return;
    }
    const float widthPixels = std::abs(size.x * scale.x) * view.pixelsPerUnit / tiling.x;
    const float heightPixels = std::abs(size.y * scale.y) * view.pixelsPerUnit / tiling.y;
    if (widthPixels < 0.5f || heightPixels < 0.5f) {
        return;
    }
    const TextureId texture =
        raster.Fetch(backend.textures(), material.mainTexture, widthPixels, heightPixels);
    if (!texture.IsValid()) {
        return;
    }
    Span across[maxTilesPerAxis + 1];
    Span up[maxTilesPerAxis + 1];
    const int acrossCount = SplitAtWraps(material.mainTextureOffset.x, tiling.x, across, maxTilesPerAxis + 1);
    const int upCount = SplitAtWraps(material.mainTextureOffset.y, tiling.y, up, maxTilesPerAxis + 1);
    const WorldRect whole = WorldRect::Place(placed, size, {0.5f, 0.5f});
    const Rgba tint = view.Lit(material.color, !unlit);
    const float depth = placed.position().z;
    for (int row = 0; row < upCount; ++row) {
        for (int column = 0; column < acrossCount; ++column) {
            const Span& x = across[column];
            const Span& y = up[row];
            // v runs up the quad while the picture's rows run down, hence 1 - v.
            const UvRect uv{x.textureFrom, 1.0f - y.textureTo, x.textureTo, 1.0f - y.textureFrom};
            const Quad quad = whole.Part(x.quadFrom, y.quadFrom, x.quadTo, y.quadTo).ToPixels(view);
            list.Add(sortingOrder, depth, quad, texture, uv, tint, BlendMode::Alpha);
        }
    }
}

void MeshRenderer::ListAssets(std::vector<std::string>& files) const {
    if (!material.mainTexture.empty()) {
        files.push_back(material.mainTexture);
    }
}

}  // namespace engine
