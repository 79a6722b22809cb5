#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/AtlasPacker.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SvgRasteriser.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class QuadQueue;

// Draws with SDL_Renderer. Small textures (sprites, glyph pages) share atlas pages, so quads of many
// pictures go out in one SDL_RenderGeometry call. A frame's quads are held until the frame is shown
// or read: quads wholly hidden under opaque ones drawn later (a road under its scrolling copy) are
// dropped, then the rest go out in order, consecutive quads of one page, blend mode and clip in one
// call. The frame is always drawn at the output size; a window of another size shows it scaled to fit
// and centred (letterboxed), so windowed, offscreen and screenshot frames are the same.
class SdlRenderBackend : public RenderBackend {
public:
    // Side of an atlas page, and the largest side of a texture that goes on one.
    static constexpr int atlasPageSize = 1024;
    static constexpr int atlasLargestSide = 512;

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
    std::vector<LoadedTexture> LoadSvgs(const std::vector<SvgRequest>& requests) override;

    void Clear(Rgba colour) override;
    void DrawQuad(const Quad& quad, TextureId texture, UvRect uv, Rgba tint, BlendMode blend) override;
    void DrawGradientQuad(const Quad& quad, Rgba top, Rgba bottom, BlendMode blend) override;
    void SetClipRect(std::optional<PixelRect> clip) override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, std::string& error) override;
    void Present() override;

    // Where the frame lands on the window, in the window's drawable pixels; the whole frame offscreen.
    PixelRect LetterboxRect() const;
    // The SDL calls made for quads so far (each draws one batch).
    long long geometryCallCount() const { return geometryCalls; }
    // Quads left out so far because opaque quads drawn later hid them.
    long long hiddenQuadCount() const;
    // Atlas pages in use.
    int atlasPageCount() const;

private:
    struct Entry;

    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window, PixelSize output);
    TextureId Adopt(const Entry& entry);
    const Entry* Find(TextureId texture) const;
    // A texture for rows of RGBA8 pixels: on an atlas page when it is small enough, else its own.
    std::optional<Entry> Place(int width, int height, const void* rgba, int pitch);
    SDL_Texture* Page(int page);
    LoadedTexture Adopt(const SvgRasteriser::Job& job, const std::string& path);
    // Draws into the window directly when it is the frame's size, else into the frame texture.
    bool ChooseTarget();
    void Flush();
    // Queues a quad whose first two corners take the top colour and the last two the bottom one.
    void QueueQuad(const Quad& quad, TextureId texture, UvRect uv, Rgba top, Rgba bottom, BlendMode blend);
    void Submit(SDL_Texture* texture, const std::optional<PixelRect>& clip,
                std::span<const SDL_Vertex> vertices);

    SDL_Renderer* renderer;
    SDL_Surface* surface;
    SDL_Window* window;
    SDL_Texture* frameTarget = nullptr;
    bool drawingDirect = false;
    PixelSize output;
    std::unordered_map<std::uint32_t, Entry> liveTextures;
    std::uint32_t nextTexture = 1;
    AtlasPacker atlas{atlasPageSize, 1};
    std::vector<SDL_Texture*> pages;
    std::unique_ptr<QuadQueue> queue;
    std::vector<int> indices;
    long long geometryCalls = 0;
    // Whether opaque parts of quads are drawn without blending (not with SDL's software renderer).
    bool splitOpaque = false;
};

}  // namespace engine
