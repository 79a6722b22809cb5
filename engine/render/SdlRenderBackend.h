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
// call. Everything is drawn straight into the output (the window's drawable pixels, or the offscreen
// frame) at its own resolution: the game view keeps the shape the backend was made with, as large as
// fits, centred, with black bars beside it where the output's shape differs. OutputSize() is the
// view's size, so the world and the UI lay themselves out and rasterise their art at the pixels that
// are really shown.
class SdlRenderBackend : public RenderBackend {
public:
    // Side of an atlas page, and the largest side of a texture that goes on one.
    static constexpr int atlasPageSize = 1024;
    static constexpr int atlasLargestSide = 512;

    // A backend drawing into memory with SDL's software renderer; needs no window or video driver.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(PixelSize output, std::string& error);
    // A backend drawing on the window's renderer (software when asked, else the best one available),
    // with a game view of viewShape's aspect inside whatever size the window has at each frame.
    static std::unique_ptr<SdlRenderBackend> CreateForWindow(SDL_Window& window, PixelSize viewShape,
                                                             bool software, std::string& error);
    ~SdlRenderBackend() override;

    // The game view's size in output pixels, as of the last Clear (the window's size is followed there).
    PixelSize OutputSize() const override { return {view.width, view.height}; }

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

    // Where the game view lies in the output, in output pixels; the whole frame offscreen.
    PixelRect LetterboxRect() const { return view; }
    // The largest rectangle of shape's aspect that fits in frame, centred.
    static PixelRect Letterbox(PixelSize shape, PixelSize frame);
    // Cuts the quads of pictures made from now on down to the part of the picture that is not clear
    // (on by default on a window's hardware or OpenGL renderer); off draws whole quads, to compare.
    void SetTrimming(bool on) { trimToVisible = on; }
    // Sends the queued quads to SDL now (reading the frame back and presenting it do so themselves).
    void Flush();
    // The SDL calls made for quads so far (each draws one batch).
    long long geometryCallCount() const { return geometryCalls; }
    // Quads left out so far because opaque quads drawn later hid them.
    long long hiddenQuadCount() const;
    // Quads drawn so far, and the pixels they painted.
    long long drawnQuadCount() const;
    long long paintedPixelCount() const;
    // Atlas pages in use.
    int atlasPageCount() const;

private:
    struct Entry;

    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, PixelSize viewShape);
    TextureId Adopt(const Entry& entry);
    const Entry* Find(TextureId texture) const;
    // A texture for rows of RGBA8 pixels: on an atlas page when it is small enough, else its own.
    std::optional<Entry> Place(int width, int height, const void* rgba, int pitch);
    SDL_Texture* Page(int page);
    LoadedTexture Adopt(const SvgRasteriser::Job& job, const std::string& path);
    // Takes the size of what the renderer draws into and places the game view in it.
    void FollowOutput();
    // Queues a quad whose first two corners take the top colour and the last two the bottom one.
    void QueueQuad(const Quad& quad, TextureId texture, UvRect uv, Rgba top, Rgba bottom, BlendMode blend);
    void Submit(SDL_Texture* texture, const std::optional<PixelRect>& clip,
                std::span<const SDL_Vertex> vertices);

    SDL_Renderer* renderer;
    // The offscreen frame, or nullptr when drawing on a window.
    SDL_Surface* surface;
    PixelSize viewShape;
    // What the renderer draws into, and the game view within it.
    PixelSize frame;
    PixelRect view;
    std::unordered_map<std::uint32_t, Entry> liveTextures;
    std::uint32_t nextTexture = 1;
    AtlasPacker atlas{atlasPageSize, 1};
    std::vector<SDL_Texture*> pages;
    std::unique_ptr<QuadQueue> queue;
    std::vector<int> indices;
    long long geometryCalls = 0;
    // Whether opaque parts of quads are drawn without blending (not with SDL's software renderer).
    bool splitOpaque = false;
    // Whether quads are cut down to the visible part of their pictures (not with SDL's software
    // renderer either, which would move a cut picture's texels by a pixel).
    bool trimToVisible = false;
};

}  // namespace engine
