/*
 * Stands in for a real renderer by keeping a table of texture sizes and a list of draw calls.
 * Creating or loading a texture enters its size under a fresh id, which later size queries and
 * updates look up. Draws collect in one list until Present moves them to a second, so a finished
 * frame can be inspected while the next is recorded. Failures come back as an empty id, false or
 * an error text.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/SvgFile.h"

namespace engine {

namespace {

// Regions may touch the far edge: in a texture 8 wide, x 6 with width 2 fits and x 7 does not. The
// data must hold four bytes for each pixel of the region, not of the texture.
bool RegionFits(PixelRect region, PixelSize size, std::size_t bytes) {
    return region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 &&
           region.x + region.width <= size.width && region.y + region.height <= size.height &&
           bytes >= static_cast<std::size_t>(region.width) * static_cast<std::size_t>(region.height) * 4;
}

}  // namespace

NullRenderBackend::NullRenderBackend(PixelSize outputSize) : output(outputSize) {}

TextureId NullRenderBackend::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        return {};
    }
    const TextureId made{nextTexture++};
    // Destroying a texture does not give its number back, so a stale id finds no entry instead of
    // another texture.
    liveTextures[made.value] = {width, height};
    return made;
}

bool NullRenderBackend::UpdateTexture(TextureId texture, PixelRect region,
                                      std::span<const std::uint8_t> rgba) {
    // An id that was destroyed or not handed out here answers false; on success nothing changes,
    // as the pixels are not kept.
    const auto found = liveTextures.find(texture.value);
    return found != liveTextures.end() && RegionFits(region, found->second, rgba.size());
}

void NullRenderBackend::DestroyTexture(TextureId texture) {
    liveTextures.erase(texture.value);
}

PixelSize NullRenderBackend::TextureSize(TextureId texture) const {
    const auto found = liveTextures.find(texture.value);
    return found == liveTextures.end() ? PixelSize{} : found->second;
}

LoadedTexture NullRenderBackend::LoadSvg(const std::string& path, int widthPixels, int heightPixels) {
    LoadedTexture loaded;
    std::string text;
    // The file is read before the size is checked, so an unreadable file is reported even when the
    // size is bad too.
    if (!ReadSvgFile(path, text, loaded.error)) {
        return loaded;
    }
    if (widthPixels <= 0 || heightPixels <= 0) {
        loaded.error = "Bad raster size for " + path;
        return loaded;
    }
    loaded.texture = TextureId{nextTexture++};
    loaded.width = widthPixels;
    loaded.height = heightPixels;
    liveTextures[loaded.texture.value] = {widthPixels, heightPixels};
    return loaded;
}

void NullRenderBackend::Clear(Rgba colour) {
    clearColour = colour;
    current.clear();
}

void NullRenderBackend::DrawQuad(const Quad& quad, TextureId texture, UvRect uv, Rgba tint, BlendMode blend) {
    current.push_back({quad, texture, uv, tint, blend, tint});
}

void NullRenderBackend::DrawGradientQuad(const Quad& quad, Rgba top, Rgba bottom, BlendMode blend) {
    current.push_back({quad, TextureId{}, UvRect{}, top, blend, bottom});
}

bool NullRenderBackend::ReadPixels(std::vector<std::uint8_t>&, std::string& error) {
    error = "the null renderer keeps no pixels";
    return false;
}

void NullRenderBackend::Present() {
    // Swapping avoids copying the frame; the clear then empties the older frame's list, which
    // becomes the next recording buffer.
    presented.swap(current);
    current.clear();
    ++presents;
}

}  // namespace engine
