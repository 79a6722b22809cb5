#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Rgba.h"
#include "engine/core/Vec2.h"

namespace engine {

class FontCache;
class TextureCache;

// The drawing surface that the world renderers and the UI widgets draw through. All positions are in
// output pixels with the origin at the top-left corner and y pointing down, the way the frame is stored;
// the world and the UI convert to it. SdlRenderBackend draws real pixels (windowed or offscreen),
// NullRenderBackend only records the calls for tests that need no pixels.

enum class BlendMode {
    Alpha,     // source over destination by the source's alpha
    Additive,  // source colour times alpha added to the destination (glows, headlights)
};

// A texture owned by a backend; value 0 is no texture (a quad drawn with it is a solid colour).
struct TextureId {
    std::uint32_t value = 0;

    constexpr bool IsValid() const { return value != 0; }
    constexpr bool operator==(const TextureId&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

// A rectangle of pixels, top-left origin.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

// The part of a texture a quad shows, in 0..1 of the texture's width and height, v down.
struct UvRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 1.0f;
    float bottom = 1.0f;

    constexpr bool operator==(const UvRect&) const = default;
};

// Four corners in output pixels, in the order top-left, top-right, bottom-right, bottom-left of the
// image, so a rotated or mirrored quad is just other corner positions.
struct Quad {
    std::array<Vec2, 4> corners;

    // The axis-aligned quad covering x..x+width, y..y+height.
    static constexpr Quad FromRect(float x, float y, float width, float height) {
        return {{Vec2{x, y}, Vec2{x + width, y}, Vec2{x + width, y + height}, Vec2{x, y + height}}};
    }
};

// The answer of a texture load: a texture of the given size, or an error line naming the file.
struct LoadedTexture {
    TextureId texture;
    int width = 0;
    int height = 0;
    std::string error;
    // Asked for while the texture cache gathers a frame's pictures: no texture yet, drawn next frame.
    bool pending = false;

    bool Ok() const { return error.empty(); }
};

// One SVG file wanted at a raster size.
struct SvgRequest {
    std::string path;
    int width = 0;
    int height = 0;
};

class RenderBackend {
public:
    RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;
    virtual ~RenderBackend();

    // SVG textures of this backend by file and raster size, loaded once.
    TextureCache& textures() { return *textureCache; }
    // Fonts (glyph atlases) of this backend by face and pixel size, made once.
    FontCache& fonts() { return *fontCache; }

    // Size of the frame being drawn, in pixels.
    virtual PixelSize OutputSize() const = 0;

    // A new texture from rows of RGBA8 pixels (width * height * 4 bytes, top row first, straight alpha).
    virtual TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) = 0;
    // Replaces a region of a texture with rows of RGBA8 pixels; false when the texture or region is bad.
    virtual bool UpdateTexture(TextureId texture, PixelRect region, std::span<const std::uint8_t> rgba) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // Size in pixels of a live texture, or 0 x 0.
    virtual PixelSize TextureSize(TextureId texture) const = 0;

    // Rasterises an SVG file at exactly widthPixels x heightPixels into a new texture.
    virtual LoadedTexture LoadSvg(const std::string& path, int widthPixels, int heightPixels) = 0;
    // Rasterises many at once, one answer per request in the same order; backends that can spread
    // the work over several cores do.
    virtual std::vector<LoadedTexture> LoadSvgs(const std::vector<SvgRequest>& requests);

    // Fills the whole frame (ignoring the clip rectangle).
    virtual void Clear(Rgba colour) = 0;
    // Draws the uv part of a texture (or a solid colour when the texture is not valid) onto the quad,
    // multiplied by tint.
    virtual void DrawQuad(const Quad& quad, TextureId texture, UvRect uv, Rgba tint, BlendMode blend) = 0;
    // Draws a solid quad whose colour runs from top at its first two corners to bottom at its last two
    // (a streak fading towards its tail). Backends that cannot shade draw it in the middle colour.
    virtual void DrawGradientQuad(const Quad& quad, Rgba top, Rgba bottom, BlendMode blend);
    // Restricts the following draws to a rectangle of the frame; nullopt draws everywhere again.
    virtual void SetClipRect(std::optional<PixelRect> clip) = 0;

    // Copies the frame drawn so far into rgba (width * height * 4 bytes, top row first); false with an
    // error line when this backend has no pixels to give.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, std::string& error) = 0;
    // Shows the frame (on a window) and starts the next one.
    virtual void Present() = 0;

    void FillRect(float x, float y, float width, float height, Rgba colour,
                  BlendMode blend = BlendMode::Alpha) {
        DrawQuad(Quad::FromRect(x, y, width, height), TextureId{}, UvRect{}, colour, blend);
    }

    // Saves the frame drawn so far as a PNG file; false with an error line naming the file on failure.
    bool SavePng(const std::string& path, std::string& error);

private:
    std::unique_ptr<TextureCache> textureCache;
    std::unique_ptr<FontCache> fontCache;
};

}  // namespace engine
