#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/render/SvgBands.h"
#include "engine/render/SvgFile.h"

namespace engine {

// The vertices of consecutive quads that share a texture and a blend mode.
struct SdlRenderBackend::Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    TextureId texture;
    BlendMode blend = BlendMode::Alpha;

    int quadCount() const { return static_cast<int>(vertices.size() / 4); }
};

namespace {

constexpr std::size_t reservedQuads = 4096;
// SDL's software blending has its fast paths for this layout of the frame.
constexpr Uint32 frameFormat = SDL_PIXELFORMAT_ARGB8888;
// Pictures of at least this many pixels are rasterised in bands, by at most this many threads.
constexpr long bandedPixels = 512 * 512;
constexpr int maximumBands = 8;

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Six indices per quad in the same two-triangle pattern, so the list only ever grows.
void EnsureQuadIndices(std::vector<int>& indices, int quads) {
    for (int quad = static_cast<int>(indices.size() / 6); quad < quads; ++quad) {
        const int first = quad * 4;
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(first + corner);
        }
    }
}

bool IsAxisAligned(const Quad& quad) {
    const auto& c = quad.corners;
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

// SDL draws an upright quad as a rectangle whose position and size are cut to whole pixels one by
// one, which leaves a one-pixel gap between quads that share an edge (the seam of a wrapped road
// texture). Rounding the edges first makes neighbours meet exactly.
Quad SnapToPixels(const Quad& quad) {
    Quad snapped = quad;
    for (Vec2& corner : snapped.corners) {
        corner = {std::round(corner.x), std::round(corner.y)};
    }
    return snapped;
}

// IMG_LoadSizedSVG_RW keeps the drawing's aspect ratio; sprites are drawn at the size asked for.
SDL_Surface* StretchTo(SDL_Surface* source, int width, int height) {
    if (source->w == width && source->h == height) {
        return source;
    }
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(source);
    if (!exact || !converted) {
        SDL_FreeSurface(exact);
        SDL_FreeSurface(converted);
        return nullptr;
    }
    SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(converted, nullptr, exact, nullptr);
    SDL_FreeSurface(converted);
    return exact;
}

SDL_Surface* Rasterise(std::string_view text, int widthPixels, int heightPixels) {
    SDL_RWops* memory = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!memory) {
        return nullptr;
    }
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(memory, widthPixels, heightPixels);
    SDL_RWclose(memory);
    return drawn;
}

// Joins the bands into one surface of the first band's format; nullptr when a band is missing or not
// the size it should be (the caller then draws the picture whole).
SDL_Surface* Stitch(const std::vector<SvgBands::Band>& bands, const std::vector<SDL_Surface*>& drawn,
                    int columns) {
    for (size_t band = 0; band < bands.size(); ++band) {
        if (!drawn[band] || drawn[band]->w != columns || drawn[band]->h != bands[band].rows ||
            drawn[band]->format->format != drawn[0]->format->format) {
            return nullptr;
        }
    }
    const int rows = bands.back().firstRow + bands.back().rows;
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, columns, rows, 32, drawn[0]->format->format);
    if (!whole) {
        return nullptr;
    }
    const auto rowBytes = static_cast<std::size_t>(columns) * 4;
    for (size_t band = 0; band < bands.size(); ++band) {
        auto* into = static_cast<std::uint8_t*>(whole->pixels) + bands[band].firstRow * whole->pitch;
        const auto* from = static_cast<const std::uint8_t*>(drawn[band]->pixels);
        for (int row = 0; row < bands[band].rows; ++row) {
            std::memcpy(into + row * whole->pitch, from + row * drawn[band]->pitch, rowBytes);
        }
    }
    return whole;
}

// The rasteriser is the slowest part of loading a scene, and a full-screen picture takes it a tenth
// of a second: large ones are cut into bands that threads draw at once. Answers nullptr when the
// picture is small or cannot be cut; the caller then draws it whole.
SDL_Surface* RasteriseInBands(const std::string& text, int widthPixels, int heightPixels) {
    const int threads = static_cast<int>(std::thread::hardware_concurrency());
    if (static_cast<long>(widthPixels) * heightPixels < bandedPixels || threads < 2) {
        return nullptr;
    }
    int columns = 0;
    const std::vector<SvgBands::Band> bands =
        SvgBands::Split(text, widthPixels, heightPixels, std::min(threads, maximumBands), columns);
    if (bands.empty()) {
        return nullptr;
    }
    std::vector<SDL_Surface*> drawn(bands.size(), nullptr);
    {
        std::vector<std::jthread> workers;
        for (size_t band = 1; band < bands.size(); ++band) {
            workers.emplace_back(
                [&, band] { drawn[band] = Rasterise(bands[band].text, columns, bands[band].rows); });
        }
        drawn[0] = Rasterise(bands[0].text, columns, bands[0].rows);
    }
    SDL_Surface* whole = Stitch(bands, drawn, columns);
    for (SDL_Surface* band : drawn) {
        SDL_FreeSurface(band);
    }
    return whole;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window,
                                   PixelSize output)
    : renderer(renderer), surface(surface), window(window), output(output), batch(std::make_unique<Batch>()) {
    batch->vertices.reserve(reservedQuads * 4);
    batch->indices.reserve(reservedQuads * 6);
    EnsureQuadIndices(batch->indices, static_cast<int>(reservedQuads));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(PixelSize output, std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, output.width, output.height, 32, frameFormat);
    if (!surface) {
        error = std::string("Cannot make an offscreen frame: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("Cannot make the software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface, nullptr, output));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateForWindow(SDL_Window& window, PixelSize output,
                                                                    bool software, std::string& error) {
    const Uint32 preferred = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, preferred | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer && !software) {
        renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        error = std::string("Cannot make a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend(renderer, nullptr, &window, output));
    if (!backend->MakeFrameTarget(error)) {
        return nullptr;
    }
    return backend;
}

bool SdlRenderBackend::MakeFrameTarget(std::string& error) {
    frameTarget =
        SDL_CreateTexture(renderer, frameFormat, SDL_TEXTUREACCESS_TARGET, output.width, output.height);
    if (!frameTarget || SDL_SetRenderTarget(renderer, frameTarget) != 0) {
        error = std::string("Cannot make the frame texture: ") + SDL_GetError();
        return false;
    }
    SDL_SetTextureScaleMode(frameTarget, SDL_ScaleModeLinear);
    return true;
}

SdlRenderBackend::~SdlRenderBackend() {
    for (const auto& [id, texture] : liveTextures) {
        SDL_DestroyTexture(texture);
    }
    if (frameTarget) {
        SDL_DestroyTexture(frameTarget);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TextureId SdlRenderBackend::Adopt(SDL_Texture* texture) {
    const TextureId made{nextTexture++};
    liveTextures[made.value] = texture;
    return made;
}

SDL_Texture* SdlRenderBackend::Find(TextureId texture) const {
    const auto found = liveTextures.find(texture.value);
    return found == liveTextures.end() ? nullptr : found->second;
}

TextureId SdlRenderBackend::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        return {};
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        return {};
    }
    SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return Adopt(texture);
}

bool SdlRenderBackend::UpdateTexture(TextureId texture, PixelRect region,
                                     std::span<const std::uint8_t> rgba) {
    SDL_Texture* found = Find(texture);
    const PixelSize size = TextureSize(texture);
    const bool fits = region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 &&
                      region.x + region.width <= size.width && region.y + region.height <= size.height &&
                      rgba.size() >= static_cast<std::size_t>(region.width) * region.height * 4;
    if (!found || !fits) {
        return false;
    }
    // A pending batch may still sample the old pixels.
    if (batch->texture == texture) {
        Flush();
    }
    const SDL_Rect rect{region.x, region.y, region.width, region.height};
    return SDL_UpdateTexture(found, &rect, rgba.data(), region.width * 4) == 0;
}

void SdlRenderBackend::DestroyTexture(TextureId texture) {
    SDL_Texture* found = Find(texture);
    if (!found) {
        return;
    }
    if (batch->texture == texture) {
        Flush();
    }
    SDL_DestroyTexture(found);
    liveTextures.erase(texture.value);
}

PixelSize SdlRenderBackend::TextureSize(TextureId texture) const {
    PixelSize size;
    if (SDL_Texture* found = Find(texture)) {
        SDL_QueryTexture(found, nullptr, nullptr, &size.width, &size.height);
    }
    return size;
}

LoadedTexture SdlRenderBackend::LoadSvg(const std::string& path, int widthPixels, int heightPixels) {
    LoadedTexture loaded;
    if (widthPixels <= 0 || heightPixels <= 0) {
        loaded.error = "Bad raster size for " + path;
        return loaded;
    }
    std::string text;
    if (!ReadSvgFile(path, text, loaded.error)) {
        return loaded;
    }
    SDL_Surface* drawn = RasteriseInBands(text, widthPixels, heightPixels);
    if (!drawn) {
        drawn = Rasterise(text, widthPixels, heightPixels);
    }
    if (!drawn) {
        loaded.error = "Cannot read SVG file " + path + ": " + IMG_GetError();
        return loaded;
    }
    SDL_Surface* exact = StretchTo(drawn, widthPixels, heightPixels);
    SDL_Texture* texture = exact ? SDL_CreateTextureFromSurface(renderer, exact) : nullptr;
    SDL_FreeSurface(exact);
    if (!texture) {
        loaded.error = "Cannot make a texture of " + path + ": " + SDL_GetError();
        return loaded;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    loaded.texture = Adopt(texture);
    loaded.width = widthPixels;
    loaded.height = heightPixels;
    return loaded;
}

void SdlRenderBackend::Clear(Rgba colour) {
    batch->vertices.clear();
    SDL_SetRenderDrawColor(renderer, ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a));
    SDL_RenderClear(renderer);
}

void SdlRenderBackend::DrawQuad(const Quad& quad, TextureId texture, UvRect uv, Rgba tint, BlendMode blend) {
    // Invisible quads (a faded-out overlay) change no pixel but would still cost a full blend.
    if (ToByte(tint.a) == 0) {
        return;
    }
    if (batch->quadCount() > 0 && (batch->texture != texture || batch->blend != blend)) {
        Flush();
    }
    batch->texture = texture;
    batch->blend = blend;
    const Quad placed = IsAxisAligned(quad) ? SnapToPixels(quad) : quad;
    const SDL_Color colour{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    const SDL_FPoint uvs[4] = {
        {uv.left, uv.top}, {uv.right, uv.top}, {uv.right, uv.bottom}, {uv.left, uv.bottom}};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 at = placed.corners[static_cast<std::size_t>(corner)];
        batch->vertices.push_back(SDL_Vertex{{at.x, at.y}, colour, uvs[corner]});
    }
}

void SdlRenderBackend::Flush() {
    const int quads = batch->quadCount();
    if (quads == 0) {
        return;
    }
    EnsureQuadIndices(batch->indices, quads);
    SDL_Texture* texture = Find(batch->texture);
    if (texture) {
        SDL_SetTextureBlendMode(texture, ToSdl(batch->blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer, ToSdl(batch->blend));
    }
    SDL_RenderGeometry(renderer, texture, batch->vertices.data(), quads * 4, batch->indices.data(),
                       quads * 6);
    ++geometryCalls;
    batch->vertices.clear();
}

void SdlRenderBackend::SetClipRect(std::optional<PixelRect> clip) {
    Flush();
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer, &rect);
}

bool SdlRenderBackend::ReadPixels(std::vector<std::uint8_t>& rgba, std::string& error) {
    Flush();
    rgba.resize(static_cast<std::size_t>(output.width) * output.height * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), output.width * 4) != 0) {
        error = std::string("Cannot read the frame back: ") + SDL_GetError();
        return false;
    }
    return true;
}

PixelRect SdlRenderBackend::LetterboxRect() const {
    if (!window) {
        return {0, 0, output.width, output.height};
    }
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GetRendererOutputSize(renderer, &drawableWidth, &drawableHeight);
    const float scale = std::min(static_cast<float>(drawableWidth) / static_cast<float>(output.width),
                                 static_cast<float>(drawableHeight) / static_cast<float>(output.height));
    const int width = static_cast<int>(static_cast<float>(output.width) * scale + 0.5f);
    const int height = static_cast<int>(static_cast<float>(output.height) * scale + 0.5f);
    return {(drawableWidth - width) / 2, (drawableHeight - height) / 2, width, height};
}

void SdlRenderBackend::Present() {
    Flush();
    if (!window) {
        return;
    }
    const PixelRect box = LetterboxRect();
    const SDL_Rect destination{box.x, box.y, box.width, box.height};
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, frameTarget, nullptr, &destination);
    SDL_RenderPresent(renderer);
    SDL_SetRenderTarget(renderer, frameTarget);
}

}  // namespace engine
