#include "engine/ui/Image.h"

#include "engine/render/TextureCache.h"
#include "engine/ui/SvgAspect.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void Image::Draw(UiDrawContext& context, const UiPlacement& placement) {
    Vec2 low;
    Vec2 high;
    Frame(context, placement.size, low, high);
    if (high.x <= low.x || high.y <= low.y) {
        return;
    }
    const std::optional<TextureId> texture = Texture(context, high - low);
    if (!texture) {
        return;
    }
    pieces.clear();
    if (type == ImageType::Filled) {
        ImageFill::Build(fillMethod, fillAmount, low, high, pieces);
    } else {
        pieces.push_back(ImageFill::Whole(low, high));
    }
    const Rgba tint = DrawnColor(context.groupAlpha());
    for (const UiQuad& piece : pieces) {
        context.Draw(placement.space, piece, *texture, tint);
    }
}

std::optional<TextureId> Image::Texture(UiDrawContext& context, Vec2 drawnUnits) {
    if (sprite.empty()) {
        return TextureId{};
    }
    TextureCache& textures = context.backend().textures();
    // Rasterised at the rectangle's size on the output, ignoring animated scales, so a panel that
    // pops open does not rasterise its art again on every frame of the animation.
    const int width = TextureCache::RasterSize(drawnUnits.x * context.pixelsPerUnit());
    const int height = TextureCache::RasterSize(drawnUnits.y * context.pixelsPerUnit());
    // The cache reports a file it cannot load once, naming it.
    const LoadedTexture& loaded = textures.Svg(sprite, width, height);
    return loaded.Ok() ? std::optional<TextureId>(loaded.texture) : std::nullopt;
}

void Image::Frame(UiDrawContext& context, Vec2 size, Vec2& low, Vec2& high) {
    low = {};
    high = size;
    if (!preserveAspect || sprite.empty() || size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    if (measuredSprite != sprite) {
        measuredSprite = sprite;
        spriteAspect = SvgAspect::Read(context.backend().textures().Resolve(sprite));
    }
    if (!spriteAspect) {
        return;
    }
    const Vec2 fitted = *spriteAspect > size.x / size.y ? Vec2{size.x, size.x / *spriteAspect}
                                                        : Vec2{size.y * *spriteAspect, size.y};
    low = (size - fitted) * 0.5f;
    high = low + fitted;
}

}  // namespace engine
