#pragma once

#include <optional>

#include "engine/core/Rgba.h"
#include "engine/render/Bounds.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgRaster.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// Draws a sprite at its object's position, rotation and scale.
class SpriteRenderer : public WorldRenderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite picture) : sprite(std::move(picture)) {}

    Sprite sprite;
    // Multiplies the picture (and is multiplied by the global light unless additive or unlit).
    Rgba color = Rgba::White();
    // Mirrors the picture left to right / top to bottom.
    bool flipX = false;
    bool flipY = false;
    // Drawn size in world units before the object's scale; none draws the sprite's own size.
    std::optional<Vec2> size;
    // Rasterises the picture at the sprite's own size and stretches that raster to the drawn size,
    // so a size that changes while playing (a health bar's fill) makes no new raster for each width.
    bool stretchRaster = false;
    // Adds light instead of covering what is below, and the global light does not darken it (glows,
    // the headlight).
    bool additive = false;

    // Width and height drawn before the object's scale, in world units.
    Vec2 DrawnSize() const { return size.value_or(sprite.size); }
    // The world box around what is drawn; extents are half its size.
    Bounds bounds() const;

    void Collect(DrawList& list, const WorldView& view, RenderBackend& backend) override;
    void ListAssets(std::vector<std::string>& files) const override;

private:
    SvgRaster raster;
};

}  // namespace engine
