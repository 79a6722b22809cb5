#include "engine/ui/Image.h"

#include "engine/core/SceneObject.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SvgAspect.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// A radial fill is cut into three whole quarters and a part quarter of two pieces at most.
constexpr std::size_t mostFillPieces = 5;
// Icons and buttons of closed panels are loaded ahead; their larger art (backdrops, frames) would hold
// megabytes for panels a run may never open, and is loaded when the panel first shows.
constexpr int largestPreloadedSide = 256;

}  // namespace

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

void Image::RequestArt(const WorldView&, RenderBackend& backend) {
    const Canvas* canvas = Canvas::Of(gameObject());
    pieces.reserve(mostFillPieces);
    if (sprite.empty() || !canvas) {
        return;
    }
    const PixelSize output = backend.OutputSize();
    UiDrawContext context(
        backend, CanvasViewport::Fit(canvas->referenceSize,
                                     {static_cast<float>(output.width), static_cast<float>(output.height)}));
    Vec2 low;
    Vec2 high;
    Frame(context, LaidOut(*canvas).size, low, high);
    if (high.x > low.x && high.y > low.y) {
        context.backend().textures().Preload(sprite, RasterSide(context, high.x - low.x),
                                             RasterSide(context, high.y - low.y), largestPreloadedSide);
    }
}

UiPlacement Image::LaidOut(const Canvas& canvas) const {
    std::vector<const SceneObject*> below;
    for (const SceneObject* at = &gameObject(); at != &canvas.gameObject(); at = at->parent()) {
        below.push_back(at);
    }
    UiPlacement placement = canvas.RootPlacement();
    for (auto object = below.rbegin(); object != below.rend(); ++object) {
        placement = UiRect::PlaceObject(**object, placement);
    }
    return placement;
}

std::optional<TextureId> Image::Texture(UiDrawContext& context, Vec2 drawnUnits) {
    if (sprite.empty()) {
        return TextureId{};
    }
    TextureCache& textures = context.backend().textures();
    // Rasterised at the rectangle's size on the output, ignoring animated scales, so a panel that
    // pops open does not rasterise its art again on every frame of the animation.
    const int width = RasterSide(context, drawnUnits.x);
    const int height = RasterSide(context, drawnUnits.y);
    // The cache reports a file it cannot load once, naming it.
    const LoadedTexture& loaded = textures.Svg(sprite, width, height);
    return loaded.Ok() ? std::optional<TextureId>(loaded.texture) : std::nullopt;
}

int Image::RasterSide(const UiDrawContext& context, float drawnUnits) {
    return TextureCache::RasterSize(drawnUnits * context.pixelsPerUnit());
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
