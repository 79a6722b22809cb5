#include "engine/render/RenderBackend.h"

#include <stb/stb_image_write.h>

#include "engine/render/FontCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

// The derived backend is not constructed yet here, so the caches must not call its virtual methods
// from their constructors.
RenderBackend::RenderBackend()
    : textureCache(std::make_unique<TextureCache>(*this)), fontCache(std::make_unique<FontCache>(*this)) {}

// The caches go after the derived backend has released every texture, so they only forget them.
RenderBackend::~RenderBackend() = default;

std::vector<LoadedTexture> RenderBackend::LoadSvgs(const std::vector<SvgRequest>& requests) {
    std::vector<LoadedTexture> loaded;
    loaded.reserve(requests.size());
    for (const SvgRequest& request : requests) {
        loaded.push_back(LoadSvg(request.path, request.width, request.height));
    }
    return loaded;
}

void RenderBackend::DrawGradientQuad(const Quad& quad, Rgba top, Rgba bottom, BlendMode blend) {
    DrawQuad(quad, TextureId{}, UvRect{}, Rgba::Lerp(top, bottom, 0.5f), blend);
}

bool RenderBackend::SavePng(const std::string& path, std::string& error) {
    std::vector<std::uint8_t> rgba;
    if (!ReadPixels(rgba, error)) {
        // ReadPixels has put its reason in error, so the path is added in front of it.
        error = "Cannot save " + path + ": " + error;
        return false;
    }
    const PixelSize size = OutputSize();
    // The last argument is the byte length of a row, and stb returns 0 on failure.
    if (stbi_write_png(path.c_str(), size.width, size.height, 4, rgba.data(), size.width * 4) == 0) {
        error = "Cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
