#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/OpaqueArea.h"
#include "engine/render/QuadPixels.h"
#include "engine/render/QuadQueue.h"
#include "engine/render/SvgFile.h"
#include "engine/render/VisibleArea.h"

namespace engine {

// A live texture: a texture of its own, or a picture on an atlas page.
struct SdlRenderBackend::Entry {
    SDL_Texture* texture = nullptr;
    // Where the picture lies in the SDL texture.
    PixelRect region;
    PixelSize textureSize;
    // The atlas page, or -1 for a texture of its own.
    int page = -1;
    // Where the picture is fully opaque, in its own pixels.
    std::optional<PixelRect> opaque;
    // Outside this part of the picture, in its own pixels, it is clear (VisibleArea).
    PixelRect visible;
};

namespace {

constexpr std::size_t reservedQuads = 4096;
// SDL's software blending has its fast paths for this layout of the frame.
constexpr Uint32 frameFormat = SDL_PIXELFORMAT_ARGB8888;
// Pictures smaller than this are not searched for an opaque area: they hide too little to pay.
constexpr long opaqueSearchPixels = 128 * 128;

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Opaque parts at least this large are drawn without blending.
constexpr long replacedPixels = 64 * 64;

// Six indices per quad in the same two-triangle pattern, so the list only ever grows.
void EnsureQuadIndices(std::vector<int>& indices, int quads) {
    for (int quad = static_cast<int>(indices.size() / 6); quad < quads; ++quad) {
        const int first = quad * 4;
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(first + corner);
        }
    }
}

// uv in 0..1 of a part of a picture, as uv in 0..1 of the whole picture.
UvRect WithinPart(PixelRect part, PixelSize whole, UvRect uv) {
    const auto width = static_cast<float>(whole.width);
    const auto height = static_cast<float>(whole.height);
    const auto x = static_cast<float>(part.x);
    const auto y = static_cast<float>(part.y);
    const auto partWidth = static_cast<float>(part.width);
    const auto partHeight = static_cast<float>(part.height);
    return {(x + uv.left * partWidth) / width, (y + uv.top * partHeight) / height,
            (x + uv.right * partWidth) / width, (y + uv.bottom * partHeight) / height};
}

// Blending costs a read of every pixel under the quad; where the picture is opaque, SDL can write
// without reading. The rim around the opaque part stays blended, as quads of its own.
void SplitOpaque(QuadQueue& queue) {
    QuadQueue::Queued whole = queue.Last();
    const PixelRect inner = *whole.covers;
    const PixelRect outer = whole.bounds;
    const int innerBottom = inner.y + inner.height;
    const int innerRight = inner.x + inner.width;
    const PixelRect rim[4] = {
        {outer.x, outer.y, outer.width, inner.y - outer.y},
        {outer.x, innerBottom, outer.width, outer.y + outer.height - innerBottom},
        {outer.x, inner.y, inner.x - outer.x, inner.height},
        {innerRight, inner.y, outer.x + outer.width - innerRight, inner.height},
    };
    QuadQueue::Queued& middle = queue.Last();
    QuadQueue::Reframe(middle, inner);
    middle.replaces = true;
    whole.covers.reset();
    for (const PixelRect& part : rim) {
        if (part.width > 0 && part.height > 0) {
            QuadQueue::Queued& edge = queue.Add(part);
            edge = whole;
            QuadQueue::Reframe(edge, part);
        }
    }
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, PixelSize viewShape)
    : renderer(renderer),
      surface(surface),
      viewShape(viewShape),
      frame(viewShape),
      view{0, 0, viewShape.width, viewShape.height},
      queue(std::make_unique<QuadQueue>()) {
    indices.reserve(reservedQuads * 6);
    EnsureQuadIndices(indices, static_cast<int>(reservedQuads));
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
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface, output));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateForWindow(SDL_Window& window, PixelSize viewShape,
                                                                    bool software, std::string& error) {
    const Uint32 preferred = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, preferred);
    if (!renderer && !software) {
        renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        error = std::string("Cannot make a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    if (viewShape.width <= 0 || viewShape.height <= 0) {
        error = "Bad shape for the game view";
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend(renderer, nullptr, viewShape));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // SDL's software renderer turns each upright quad into a copy of whole texels, so a quad split in
    // parts could shift a row of texels; it also gains little from skipping the blend.
    backend->splitOpaque = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    backend->trimToVisible = backend->splitOpaque;
    backend->FollowOutput();
    return backend;
}

SdlRenderBackend::~SdlRenderBackend() {
    for (const auto& [id, entry] : liveTextures) {
        if (entry.page < 0) {
            SDL_DestroyTexture(entry.texture);
        }
    }
    for (SDL_Texture* page : pages) {
        if (page) {
            SDL_DestroyTexture(page);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

PixelRect SdlRenderBackend::Letterbox(PixelSize shape, PixelSize frame) {
    const float scale = std::min(static_cast<float>(frame.width) / static_cast<float>(shape.width),
                                 static_cast<float>(frame.height) / static_cast<float>(shape.height));
    const int width = std::min(frame.width, static_cast<int>(static_cast<float>(shape.width) * scale + 0.5f));
    const int height =
        std::min(frame.height, static_cast<int>(static_cast<float>(shape.height) * scale + 0.5f));
    return {(frame.width - width) / 2, (frame.height - height) / 2, width, height};
}

// The window can be resized (or a phone turned) between any two frames, so its size is asked for
// at each one. The viewport puts the game view's origin at its corner: every quad, clip and read-back
// stays in the view's own pixels.
void SdlRenderBackend::FollowOutput() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) == 0 && width > 0 && height > 0) {
        frame = {width, height};
        view = Letterbox(viewShape, frame);
    }
    const SDL_Rect viewport{view.x, view.y, view.width, view.height};
    SDL_RenderSetViewport(renderer, &viewport);
}

long long SdlRenderBackend::hiddenQuadCount() const {
    return queue->hiddenCount();
}

long long SdlRenderBackend::drawnQuadCount() const {
    return queue->drawnCount();
}

long long SdlRenderBackend::paintedPixelCount() const {
    return queue->paintedCount();
}

int SdlRenderBackend::atlasPageCount() const {
    return static_cast<int>(
        std::count_if(pages.begin(), pages.end(), [](SDL_Texture* page) { return page; }));
}

TextureId SdlRenderBackend::Adopt(const Entry& entry) {
    const TextureId made{nextTexture++};
    liveTextures[made.value] = entry;
    return made;
}

const SdlRenderBackend::Entry* SdlRenderBackend::Find(TextureId texture) const {
    const auto found = liveTextures.find(texture.value);
    return found == liveTextures.end() ? nullptr : &found->second;
}

SDL_Texture* SdlRenderBackend::Page(int page) {
    if (pages.size() <= static_cast<std::size_t>(page)) {
        pages.resize(static_cast<std::size_t>(page) + 1, nullptr);
    }
    SDL_Texture*& texture = pages[static_cast<std::size_t>(page)];
    if (!texture) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, atlasPageSize,
                                    atlasPageSize);
        if (!texture) {
            return nullptr;
        }
        // The gutters between pictures must be clear.
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(atlasPageSize) * atlasPageSize * 4, 0);
        SDL_UpdateTexture(texture, nullptr, clear.data(), atlasPageSize * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

std::optional<SdlRenderBackend::Entry> SdlRenderBackend::Place(int width, int height, const void* rgba,
                                                               int pitch) {
    Entry entry;
    entry.region = {0, 0, width, height};
    std::optional<AtlasPacker::Place> place;
    if (width <= atlasLargestSide && height <= atlasLargestSide) {
        place = atlas.Reserve(width, height);
    }
    if (place) {
        entry.texture = Page(place->page);
        if (!entry.texture) {
            atlas.Release(place->page);
            return std::nullopt;
        }
        entry.page = place->page;
        entry.region = place->rect;
        entry.textureSize = {atlasPageSize, atlasPageSize};
    } else {
        entry.texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!entry.texture) {
            return std::nullopt;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.textureSize = {width, height};
    }
    const SDL_Rect rect{entry.region.x, entry.region.y, width, height};
    SDL_UpdateTexture(entry.texture, &rect, rgba, pitch);
    entry.visible = trimToVisible
                        ? VisibleArea::Find(static_cast<const std::uint8_t*>(rgba), width, height, pitch)
                        : PixelRect{0, 0, width, height};
    return entry;
}

TextureId SdlRenderBackend::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        return {};
    }
    // No pending quad samples the free part of a page that the new texture goes on, so nothing is flushed.
    std::optional<Entry> entry = Place(width, height, rgba.data(), width * 4);
    if (!entry) {
        return {};
    }
    if (static_cast<long>(width) * height >= opaqueSearchPixels) {
        entry->opaque = OpaqueArea::Find(rgba.data(), width, height, width * 4);
    }
    return Adopt(*entry);
}

bool SdlRenderBackend::UpdateTexture(TextureId texture, PixelRect region,
                                     std::span<const std::uint8_t> rgba) {
    const auto found = liveTextures.find(texture.value);
    Entry* entry = found == liveTextures.end() ? nullptr : &found->second;
    const bool fits = entry && region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 &&
                      region.x + region.width <= entry->region.width &&
                      region.y + region.height <= entry->region.height &&
                      rgba.size() >= static_cast<std::size_t>(region.width) * region.height * 4;
    if (!fits) {
        return false;
    }
    // Pending quads may still sample the old pixels.
    Flush();
    // What shows of a picture drawn piece by piece (a glyph page) is not known ahead.
    entry->visible = {0, 0, entry->region.width, entry->region.height};
    const SDL_Rect rect{entry->region.x + region.x, entry->region.y + region.y, region.width, region.height};
    return SDL_UpdateTexture(entry->texture, &rect, rgba.data(), region.width * 4) == 0;
}

void SdlRenderBackend::DestroyTexture(TextureId texture) {
    const auto found = liveTextures.find(texture.value);
    if (found == liveTextures.end()) {
        return;
    }
    Flush();
    const Entry& entry = found->second;
    if (entry.page < 0) {
        SDL_DestroyTexture(entry.texture);
    } else if (atlas.Release(entry.page)) {
        SDL_DestroyTexture(pages[static_cast<std::size_t>(entry.page)]);
        pages[static_cast<std::size_t>(entry.page)] = nullptr;
    }
    liveTextures.erase(found);
}

PixelSize SdlRenderBackend::TextureSize(TextureId texture) const {
    const Entry* entry = Find(texture);
    return entry ? PixelSize{entry->region.width, entry->region.height} : PixelSize{};
}

LoadedTexture SdlRenderBackend::Adopt(const SvgRasteriser::Job& job, const std::string& path) {
    LoadedTexture loaded;
    SDL_Surface* drawn = job.drawn;
    if (!drawn) {
        loaded.error = "Cannot read SVG file " + path + ": " + IMG_GetError();
        return loaded;
    }
    const auto* pixels = static_cast<const std::uint8_t*>(drawn->pixels);
    std::optional<Entry> entry = Place(drawn->w, drawn->h, pixels, drawn->pitch);
    if (entry) {
        entry->opaque = job.opaque;
    }
    loaded.width = drawn->w;
    loaded.height = drawn->h;
    SDL_FreeSurface(drawn);
    if (!entry) {
        loaded.error = "Cannot make a texture of " + path + ": " + SDL_GetError();
        return loaded;
    }
    loaded.texture = Adopt(*entry);
    return loaded;
}

LoadedTexture SdlRenderBackend::LoadSvg(const std::string& path, int widthPixels, int heightPixels) {
    return LoadSvgs({SvgRequest{path, widthPixels, heightPixels}}).front();
}

std::vector<LoadedTexture> SdlRenderBackend::LoadSvgs(const std::vector<SvgRequest>& requests) {
    std::vector<LoadedTexture> loaded(requests.size());
    std::vector<std::string> texts(requests.size());
    std::vector<SvgRasteriser::Job> jobs;
    std::vector<std::size_t> jobRequests;
    for (std::size_t index = 0; index < requests.size(); ++index) {
        const SvgRequest& request = requests[index];
        if (request.width <= 0 || request.height <= 0) {
            loaded[index].error = "Bad raster size for " + request.path;
        } else if (ReadSvgFile(request.path, texts[index], loaded[index].error)) {
            const bool findOpaque = static_cast<long>(request.width) * request.height >= opaqueSearchPixels;
            jobs.push_back({&texts[index], request.width, request.height, findOpaque, nullptr, std::nullopt});
            jobRequests.push_back(index);
        }
    }
    SvgRasteriser::RasteriseAll(jobs);
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        loaded[jobRequests[job]] = Adopt(jobs[job], requests[jobRequests[job]].path);
    }
    return loaded;
}

void SdlRenderBackend::Clear(Rgba colour) {
    // Whatever was drawn before is painted over.
    queue->Drop();
    FollowOutput();
    const SDL_Color fill{ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
    const bool bars = view.width != frame.width || view.height != frame.height;
    // Clearing ignores the viewport: the bars beside the view are cleared black, the view itself
    // filled over them.
    const SDL_Color whole = bars ? SDL_Color{0, 0, 0, 255} : fill;
    SDL_SetRenderDrawColor(renderer, whole.r, whole.g, whole.b, whole.a);
    SDL_RenderClear(renderer);
    if (bars) {
        const SDL_Rect all{0, 0, view.width, view.height};
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, fill.r, fill.g, fill.b, fill.a);
        SDL_RenderFillRect(renderer, &all);
    }
}

void SdlRenderBackend::DrawQuad(const Quad& quad, TextureId texture, UvRect uv, Rgba tint, BlendMode blend) {
    QueueQuad(quad, texture, uv, tint, tint, blend);
}

void SdlRenderBackend::DrawGradientQuad(const Quad& quad, Rgba top, Rgba bottom, BlendMode blend) {
    QueueQuad(quad, TextureId{}, UvRect{}, top, bottom, blend);
}

void SdlRenderBackend::QueueQuad(const Quad& quad, TextureId texture, UvRect uv, Rgba top, Rgba bottom,
                                 BlendMode blend) {
    // Invisible quads (a faded-out overlay) change no pixel but would still cost a full blend.
    const Uint8 alpha = std::min(ToByte(top.a), ToByte(bottom.a));
    if (std::max(ToByte(top.a), ToByte(bottom.a)) == 0) {
        return;
    }
    const Entry* entry = texture.IsValid() ? Find(texture) : nullptr;
    const PixelSize pictureSize{entry ? entry->region.width : 1, entry ? entry->region.height : 1};
    const bool trims = entry && entry->visible != PixelRect{0, 0, pictureSize.width, pictureSize.height};
    // The visible part in 0..1 of the picture.
    const UvRect visible = trims ? WithinPart(entry->visible, pictureSize, UvRect{}) : UvRect{};
    Quad shape = quad;
    if (trims && !QuadPixels::IsUpright(quad) && !VisibleArea::Trim(shape, uv, visible)) {
        return;
    }
    const bool upright = QuadPixels::IsUpright(shape);
    const Quad placed = upright ? QuadPixels::Snap(shape) : shape;
    PixelRect bounds = QuadPixels::Intersect(QuadPixels::Bounds(placed), {0, 0, view.width, view.height});
    if (queue->clip()) {
        bounds = QuadPixels::Intersect(bounds, *queue->clip());
    }
    // An upright quad is cut on whole pixels, keeping every pixel's texel, as hidden parts are.
    const std::optional<PixelRect> shows =
        trims && upright ? VisibleArea::UprightPixels(placed, uv, visible) : std::nullopt;
    if (shows) {
        bounds = QuadPixels::Intersect(bounds, *shows);
    }
    if (bounds.width <= 0 || bounds.height <= 0) {
        return;
    }
    QuadQueue::Queued& queued = queue->Add(bounds);
    queued.texture = entry ? entry->texture : nullptr;
    queued.blend = blend;
    queued.upright = upright;
    // A picture on a page answers for its own part of the page.
    const UvRect onTexture = entry ? WithinPart(entry->region, entry->textureSize, uv) : uv;
    const SDL_Color topColour{ToByte(top.r), ToByte(top.g), ToByte(top.b), ToByte(top.a)};
    const SDL_Color bottomColour{ToByte(bottom.r), ToByte(bottom.g), ToByte(bottom.b), ToByte(bottom.a)};
    const SDL_FPoint uvs[4] = {{onTexture.left, onTexture.top},
                               {onTexture.right, onTexture.top},
                               {onTexture.right, onTexture.bottom},
                               {onTexture.left, onTexture.bottom}};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const Vec2 at = placed.corners[corner];
        queued.corners[corner] = SDL_Vertex{{at.x, at.y}, corner < 2 ? topColour : bottomColour, uvs[corner]};
    }
    if (shows) {
        QuadQueue::Reframe(queued, bounds);
    }
    if (!upright || alpha != 255 || blend != BlendMode::Alpha || (entry && !entry->opaque)) {
        return;
    }
    // Opaque area of the picture in 0..1 of it: all of a solid quad.
    const UvRect opaque = entry ? WithinPart(*entry->opaque, pictureSize, UvRect{}) : UvRect{};
    const std::optional<PixelRect> covers = QuadPixels::OpaquePart(placed, uv, opaque);
    if (!covers) {
        return;
    }
    queued.covers = QuadPixels::Intersect(*covers, bounds);
    // Only large pictures of their own: small ones on a page would break their batch into pieces.
    if (splitOpaque && entry && entry->page < 0 &&
        static_cast<long>(queued.covers->width) * queued.covers->height >= replacedPixels) {
        SplitOpaque(*queue);
    }
}

void SdlRenderBackend::SetClipRect(std::optional<PixelRect> clip) {
    queue->SetClip(clip);
}

void SdlRenderBackend::Submit(SDL_Texture* texture, const std::optional<PixelRect>& clip,
                              std::span<const SDL_Vertex> vertices) {
    const auto quads = static_cast<int>(vertices.size() / 4);
    EnsureQuadIndices(indices, quads);
    const SDL_Rect rect = clip ? SDL_Rect{clip->x, clip->y, clip->width, clip->height} : SDL_Rect{};
    SDL_RenderSetClipRect(renderer, clip ? &rect : nullptr);
    SDL_RenderGeometry(renderer, texture, vertices.data(), quads * 4, indices.data(), quads * 6);
    ++geometryCalls;
}

void SdlRenderBackend::Flush() {
    queue->Drain([this](SDL_Texture* texture, SDL_BlendMode blend, const std::optional<PixelRect>& clip,
                        std::span<const SDL_Vertex> vertices) {
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, blend);
        }
        Submit(texture, clip, vertices);
    });
}

bool SdlRenderBackend::ReadPixels(std::vector<std::uint8_t>& rgba, std::string& error) {
    Flush();
    rgba.resize(static_cast<std::size_t>(view.width) * view.height * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), view.width * 4) != 0) {
        error = std::string("Cannot read the frame back: ") + SDL_GetError();
        return false;
    }
    return true;
}

void SdlRenderBackend::Present() {
    Flush();
    if (!surface) {
        SDL_RenderPresent(renderer);
    }
}

}  // namespace engine
