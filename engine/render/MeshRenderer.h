#pragma once

#include "engine/render/Material.h"
#include "engine/render/SvgRaster.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// A flat quad centred on its object, filled with its material's repeating texture. Moving the
// material's offset scrolls the texture across the quad and wraps it around (the road strips).
class MeshRenderer : public WorldRenderer {
public:
    // Width and height in world units before the object's scale.
    Vec2 size{1.0f, 1.0f};
    // This renderer's own material; changing it changes only this quad.
    Material material;

    void Collect(DrawList& list, const WorldView& view, RenderBackend& backend) override;
    void ListAssets(std::vector<std::string>& files) const override;

    // The most texture copies drawn along one axis, so a huge scale cannot flood the frame.
    static constexpr int maxTilesPerAxis = 32;

private:
    SvgRaster raster;
};

}  // namespace engine
