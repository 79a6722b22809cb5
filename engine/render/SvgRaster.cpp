/*
 * Remembers the last texture fetched, keyed by raster size, file and the cache's contents id, and
 * goes to the cache only when one of them differs.
 */
#include "engine/render/SvgRaster.h"

#include "engine/render/TextureCache.h"

namespace engine {

TextureId SvgRaster::Fetch(TextureCache& cache, const std::string& file, float widthPixels,
                           float heightPixels) {
    const int wantedWidth = TextureCache::RasterSize(widthPixels);
    const int wantedHeight = TextureCache::RasterSize(heightPixels);
    // The path comes last because the cache owns that string: it is read only once the contents id
    // matches.
    if (wantedWidth != width || wantedHeight != height || cache.contentsId() != cacheContents ||
        *path != file) {
        width = wantedWidth;
        height = wantedHeight;
        const LoadedTexture& loaded = cache.Svg(file, width, height);
        path = &cache.KeptPath(file, width, height);
        cacheContents = cache.contentsId();
        texture = loaded.Ok() ? loaded.texture : TextureId{};
        // A pending picture is asked for again until it has been loaded.
        if (loaded.pending) {
            width = 0;
        }
    }
    return texture;
}

}  // namespace engine
