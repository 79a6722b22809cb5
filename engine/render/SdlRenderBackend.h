#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// Draws with SDL_Renderer: quads go through SDL_RenderGeometry, consecutive quads of one texture and
// blend mode in one call. The frame is always drawn at the output size; on a window it is then shown
// scaled to fit and centred (letterboxed), so windowed, offscreen and screenshot frames are the same.
class SdlRenderBackend : public RenderBackend {
public:
    // A backend drawing into memory with SDL's software renderer; needs no window or video driver.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(PixelSize output, std::string& error);
    // A backend drawing on the window's renderer (software when asked, else the best one available).
    static std::unique_ptr<SdlRenderBackend> CreateForWindow(SDL_Window& window, PixelSize output,
                                                             bool software, std::string& error);
    ~SdlRenderBackend() override;

    PixelSize OutputSize() const override { return output; }

    TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    bool UpdateTexture(TextureId texture, PixelRect region, std::span<const std::uint8_t> rgba) override;
    void DestroyTexture(TextureId texture) override;
    PixelSize TextureSize(TextureId texture) const override;
    LoadedTexture LoadSvg(const std::string& path, int widthPixels, int heightPixels) override;

    void Clear(Rgba colour) override;
    void DrawQuad(const Quad& quad, TextureId texture, UvRect uv, Rgba tint, BlendMode blend) override;
    void SetClipRect(std::optional<PixelRect> clip) override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, std::string& error) override;
    void Present() override;

    // Where the frame lands on the window, in the window's drawable pixels; the whole frame offscreen.
    PixelRect LetterboxRect() const;
    // The SDL calls made for quads so far (each draws one batch).
    long long geometryCallCount() const { return geometryCalls; }

private:
    struct Batch;

    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window, PixelSize output);
    bool MakeFrameTarget(std::string& error);
    TextureId Adopt(SDL_Texture* texture);
    SDL_Texture* Find(TextureId texture) const;
    void Flush();

    SDL_Renderer* renderer;
    SDL_Surface* surface;
    SDL_Window* window;
    SDL_Texture* frameTarget = nullptr;
    PixelSize output;
    std::unordered_map<std::uint32_t, SDL_Texture*> liveTextures;
    std::uint32_t nextTexture = 1;
    std::unique_ptr<Batch> batch;
    long long geometryCalls = 0;
};

}  // namespace engine
