#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int largestRaster = 4096;
constexpr int exactUpTo = 64;
constexpr int exactStep = 4;

}  // namespace

TextureCache::TextureCache(RenderBackend& backend) : backend(backend) {}

std::size_t TextureCache::KeyHash::operator()(const KeyView& key) const {
    const std::size_t sizes =
        static_cast<std::size_t>(key.width) * 8191u + static_cast<std::size_t>(key.height);
    return std::hash<std::string_view>{}(key.path) ^ (sizes * 0x9E3779B97F4A7C15ull);
}

std::string TextureCache::Resolve(const std::string& path) const {
    if (assetRoot.empty() || path.empty() || path.front() == '/') {
        return path;
    }
    return assetRoot + "/" + path;
}

const LoadedTexture& TextureCache::Svg(const std::string& path, int widthPixels, int heightPixels) {
    const auto found = entries.find(KeyView(path, widthPixels, heightPixels));
    if (found != entries.end()) {
        return found->second;
    }
    LoadedTexture loaded = backend.LoadSvg(Resolve(path), widthPixels, heightPixels);
    if (!loaded.Ok()) {
        Log::Error(loaded.error);
    }
    return entries.emplace(Key{path, widthPixels, heightPixels}, std::move(loaded)).first->second;
}

std::string TextureCache::Check(const std::string& path) {
    constexpr int probeSize = 4;
    LoadedTexture probe = backend.LoadSvg(Resolve(path), probeSize, probeSize);
    backend.DestroyTexture(probe.texture);
    return probe.error;
}

void TextureCache::Clear() {
    for (const auto& [key, loaded] : entries) {
        backend.DestroyTexture(loaded.texture);
    }
    entries.clear();
}

int TextureCache::RasterSize(float pixels) {
    const int wanted = std::clamp(static_cast<int>(std::ceil(pixels)), 1, largestRaster);
    if (wanted <= exactUpTo) {
        return (wanted + exactStep - 1) / exactStep * exactStep;
    }
    // Four steps per octave: the first of 2^k times 1, 1.19, 1.41, 1.68 or 2 that is large enough.
    const double octave = std::floor(std::log2(static_cast<double>(wanted)));
    for (int step = 0; step <= 4; ++step) {
        const int candidate = static_cast<int>(std::ceil(std::exp2(octave + step / 4.0)));
        if (candidate >= wanted) {
            return std::min(candidate, largestRaster);
        }
    }
    return largestRaster;
}

}  // namespace engine
