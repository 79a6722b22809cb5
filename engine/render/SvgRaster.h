#pragma once

#include <cstdint>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class TextureCache;

// A renderer's memory of the raster it drew last, so a steady frame asks the cache nothing and
// allocates nothing; it asks again only when the file or the raster size changes. The file name it
// compares with is the one kept by the cache, so even a pooled copy's first frame copies no string.
class SvgRaster {
public:
    // The texture of path at the raster size for widthPixels x heightPixels; not valid when the file
    // failed to load (the cache has logged why).
    TextureId Fetch(TextureCache& cache, const std::string& path, float widthPixels, float heightPixels);

private:
    const std::string* path = nullptr;
    std::uint64_t cacheContents = 0;
    int width = 0;
    int height = 0;
    TextureId texture;
};

}  // namespace engine
