#pragma once

#include <unordered_map>

#include "engine/render/RenderBackend.h"

namespace engine {

// A backend without pixels: it keeps textures as sizes and records every draw, so game tests can run
// the whole render path fast and see what was drawn.
class NullRenderBackend : public RenderBackend {
public:
    struct DrawCall {
        Quad quad;
        TextureId texture;
        UvRect uv;
        Rgba tint;
        BlendMode blend = BlendMode::Alpha;
        // The colour of the last two corners: the tint, unless drawn as a gradient.
        Rgba bottomTint;
    };

    explicit NullRenderBackend(PixelSize outputSize = {1080, 1920});

    PixelSize OutputSize() const override { return output; }
    void SetOutputSize(PixelSize size) { output = size; }

    TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    bool UpdateTexture(TextureId texture, PixelRect region, std::span<const std::uint8_t> rgba) override;
    void DestroyTexture(TextureId texture) override;
    PixelSize TextureSize(TextureId texture) const override;
    // Checks that the file is readable SVG text, without rasterising it.
    LoadedTexture LoadSvg(const std::string& path, int widthPixels, int heightPixels) override;

    void Clear(Rgba colour) override;
    void DrawQuad(const Quad& quad, TextureId texture, UvRect uv, Rgba tint, BlendMode blend) override;
    void DrawGradientQuad(const Quad& quad, Rgba top, Rgba bottom, BlendMode blend) override;
    void SetClipRect(std::optional<PixelRect> clip) override { clipRect = clip; }
    // Always false: there are no pixels.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, std::string& error) override;
    void Present() override;

    // Draws since the last Present, in call order.
    const std::vector<DrawCall>& currentFrame() const { return current; }
    // Draws of the frame the last Present showed.
    const std::vector<DrawCall>& lastFrame() const { return presented; }
    int presentCount() const { return presents; }
    int liveTextureCount() const { return static_cast<int>(liveTextures.size()); }
    Rgba lastClearColour() const { return clearColour; }
    std::optional<PixelRect> currentClipRect() const { return clipRect; }

private:
    PixelSize output;
    std::unordered_map<std::uint32_t, PixelSize> liveTextures;
    std::uint32_t nextTexture = 1;
    std::vector<DrawCall> current;
    std::vector<DrawCall> presented;
    int presents = 0;
    Rgba clearColour = Rgba::Black();
    std::optional<PixelRect> clipRect;
};

}  // namespace engine
