#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/UiQuad.h"

namespace engine {

// A picture in its rectangle: an SVG sprite rasterised at the size it is drawn, or a plain colour
// when it has no sprite. Filled images show only part of it: gauges, timers, health bars.
class Image : public Graphic {
public:
    // SVG file, relative to the asset folder; empty fills the rectangle with color.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Share of the picture shown when type is Filled, 0..1 (values outside are clamped).
    float fillAmount = 1.0f;
    // Fits the sprite inside the rectangle with the sprite's own proportions, centred.
    bool preserveAspect = false;

    void Draw(UiDrawContext& context, const UiPlacement& placement) override;

private:
    // The sprite's texture at the drawn size (not valid for a plain colour), or nullopt when the
    // file cannot be loaded.
    std::optional<TextureId> Texture(UiDrawContext& context, Vec2 drawnUnits);
    // The part of the rectangle the picture covers, in the rectangle's own coordinates.
    void Frame(UiDrawContext& context, Vec2 size, Vec2& low, Vec2& high);

    std::vector<UiQuad> pieces;
    std::string measuredSprite;
    std::optional<float> spriteAspect;
};

}  // namespace engine
