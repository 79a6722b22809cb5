#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// SVG files rasterised at the pixel sizes they are drawn at, each (file, size) once. A file that
// failed keeps its error, so a broken asset is reported once and not retried every frame.
class TextureCache {
public:
    explicit TextureCache(RenderBackend& backend);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Folder that relative asset paths are read from; empty means the working directory.
    void SetAssetRoot(std::string folder) { assetRoot = std::move(folder); }
    const std::string& assetFolder() const { return assetRoot; }
    // The path a file of the game is read from.
    std::string Resolve(const std::string& path) const;

    // The file rasterised at this size, loaded on first use; check Ok() before drawing with it. A
    // failure is logged once.
    const LoadedTexture& Svg(const std::string& path, int widthPixels, int heightPixels);
    // Empty when the file can be read and rasterised, else the error line naming it (not logged).
    std::string Check(const std::string& path);

    // Between these, pictures not cached yet are only noted (answered as pending, with no texture);
    // the end loads them all at once, spread over the cores. A scene's first frame is gathered so,
    // which makes loading its art take a fraction of the time.
    void BeginGathering() { gathering = true; }
    void EndGathering();

    // The file name as kept in the entry for (path, size), which must have been asked for; it stays
    // put until the cache is cleared.
    const std::string& KeptPath(const std::string& path, int widthPixels, int heightPixels) const;
    // Differs between any two caches, and after every Clear, so a kept path is known to be still good.
    std::uint64_t contentsId() const { return contents; }

    int entryCount() const { return static_cast<int>(entries.size()); }
    // Releases every texture of the cache (a scene's art is no longer needed).
    void Clear();

    // A large picture asked for at a size a little below one it is already loaded (or about to be) at
    // is drawn from that raster: full-screen art costs tens of milliseconds to rasterise, and one
    // drawn slightly smaller from a larger raster looks the same.
    static bool CanStandIn(int width, int height, int forWidth, int forHeight);

    // The raster size for a drawn length in pixels: exact for small sizes, then a few steps per octave,
    // so an object that grows or shrinks smoothly reuses a handful of rasters instead of one per frame.
    static int RasterSize(float pixels);

private:
    struct Key {
        std::string path;
        int width;
        int height;
    };
    // What a lookup is made with, so finding a cached texture copies no path (no allocation per draw).
    struct KeyView {
        std::string_view path;
        int width;
        int height;

        KeyView(std::string_view path, int width, int height) : path(path), width(width), height(height) {}
        KeyView(const Key& key) : path(key.path), width(key.width), height(key.height) {}  // NOLINT: implicit
        bool operator==(const KeyView&) const = default;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& key) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const { return a == b; }
    };

    const LoadedTexture* StandIn(const std::string& path, int widthPixels, int heightPixels) const;
    // The gathered requests that need a raster of their own, largest first; the others are drawn
    // from one of these.
    std::vector<SvgRequest> OwnRasters() const;

    RenderBackend& backend;
    std::string assetRoot;
    std::uint64_t contents;
    bool gathering = false;
    std::vector<SvgRequest> gathered;
    std::unordered_map<Key, LoadedTexture, KeyHash, KeyEqual> entries;
};

}  // namespace engine
