/*
 * Keeps one entry per file and pixel size, and lets nearby large sizes share a raster. Svg answers
 * from the entries, then from a larger raster, and only then asks the backend. While gathering it
 * stores a pending entry and notes the request instead, and EndGathering fills those entries in
 * from one batch load. Entries are keyed by the path as it was asked for; Resolve is applied only
 * on the way to the backend.
 */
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
// Pictures with both sides at least this long may be drawn from a raster up to `standInRatio` larger.
constexpr int standInSide = 512;
// Checked for width and height separately.
constexpr float standInRatio = 1.3f;

}  // namespace

namespace {

// One counter serves every cache, which is what keeps ids from repeating between them; the first
// id is 1.
std::uint64_t NextContentsId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

TextureCache::TextureCache(RenderBackend& backend) : backend(backend), contents(NextContentsId()) {}

// The result of find is used unchecked, so the entry must exist. The reference survives later
// insertions because an unordered_map does not move its elements when it rehashes.
const std::string& TextureCache::KeptPath(const std::string& path, int widthPixels, int heightPixels) const {
    return entries.find(KeyView(path, widthPixels, heightPixels))->first.path;
}

// Stored keys are hashed through KeyView too, so a Key and a view of it always land in the same
// bucket. Weighting the width keeps swapped sizes apart: 100x200 gives 819300, 200x100 gives
// 1638300.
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
    if (const LoadedTexture* larger = StandIn(path, widthPixels, heightPixels)) {
        const LoadedTexture shared = *larger;
        // The new entry holds the same texture as the larger one, and the next request for this
        // size is found directly.
        return entries.emplace(Key{path, widthPixels, heightPixels}, shared).first->second;
    }
    if (gathering) {
        // Storing the pending entry along with the request means a repeat of the same size is
        // found above and not gathered twice.
        gathered.push_back({path, widthPixels, heightPixels});
        LoadedTexture pending;
        pending.pending = true;
        return entries.emplace(Key{path, widthPixels, heightPixels}, std::move(pending)).first->second;
    }
    LoadedTexture loaded = backend.LoadSvg(Resolve(path), widthPixels, heightPixels);
    if (!loaded.Ok()) {
        Log::Error(loaded.error);
    }
    // A failed load is stored as well; that is what stops the next call from loading and logging
    // again.
    return entries.emplace(Key{path, widthPixels, heightPixels}, std::move(loaded)).first->second;
}

// Both sides must be at least as large as wanted, but within the ratio. A 1200x900 raster serves
// 1000x750 (limits 1300 and 975) but not 900x675, where the width may be 1170 at most.
bool TextureCache::CanStandIn(int width, int height, int forWidth, int forHeight) {
    return forWidth >= standInSide && forHeight >= standInSide && width >= forWidth && height >= forHeight &&
           static_cast<float>(width) <= standInRatio * static_cast<float>(forWidth) &&
           static_cast<float>(height) <= standInRatio * static_cast<float>(forHeight);
}

const LoadedTexture* TextureCache::StandIn(const std::string& path, int widthPixels, int heightPixels) const {
    // Small pictures never share, so this spares them the walk over all entries below.
    if (widthPixels < standInSide || heightPixels < standInSide) {
        return nullptr;
    }
    for (const auto& [key, loaded] : entries) {
        if (key.path == path && !loaded.pending && loaded.Ok() &&
            CanStandIn(key.width, key.height, widthPixels, heightPixels)) {
            return &loaded;
        }
    }
    return nullptr;
}

std::vector<SvgRequest> TextureCache::OwnRasters() const {
    std::vector<SvgRequest> largestFirst = gathered;
    std::stable_sort(largestFirst.begin(), largestFirst.end(), [](const SvgRequest& a, const SvgRequest& b) {
        return static_cast<long>(a.width) * a.height > static_cast<long>(b.width) * b.height;
    });
    std::vector<SvgRequest> own;
    for (const SvgRequest& request : largestFirst) {
        const bool covered = std::any_of(own.begin(), own.end(), [&request](const SvgRequest& larger) {
            return larger.path == request.path &&
                   CanStandIn(larger.width, larger.height, request.width, request.height);
        });
        // Only rasters that will really be made count as cover. Of 1200x900, 1000x750 and 900x675,
        // the second is covered by the first; the third is too small for the first and gets its
        // own, although the second would have covered it.
        if (!covered) {
            own.push_back(request);
        }
    }
    return own;
}

void TextureCache::EndGathering() {
    gathering = false;
    if (gathered.empty()) {
        return;
    }
    const std::vector<SvgRequest> own = OwnRasters();
    // Two lists in the same order: the backend reads the resolved paths, while the entries are
    // found again by the original ones.
    std::vector<SvgRequest> resolved = own;
    for (SvgRequest& request : resolved) {
        request.path = Resolve(request.path);
    }
    std::vector<LoadedTexture> loaded = backend.LoadSvgs(resolved);
    for (std::size_t index = 0; index < own.size(); ++index) {
        if (!loaded[index].Ok()) {
            Log::Error(loaded[index].error);
        }
        const SvgRequest& request = own[index];
        // Relies on the entry Svg stored when it noted the request, and on the results coming back
        // in request order.
        entries.find(KeyView(request.path, request.width, request.height))->second = std::move(loaded[index]);
    }
    // What is still pending is drawn from one of the rasters just made.
    for (const SvgRequest& request : gathered) {
        LoadedTexture& entry = entries.find(KeyView(request.path, request.width, request.height))->second;
        if (entry.pending) {
            const LoadedTexture* larger = StandIn(request.path, request.width, request.height);
            // When the larger raster failed there is nothing to share, and an empty texture
            // replaces the pending one. The failure itself was logged above.
            entry = larger ? *larger : LoadedTexture{};
        }
    }
    gathered.clear();
}

std::string TextureCache::Check(const std::string& path) {
    constexpr int probeSize = 4;
    // Goes past the entries on purpose: the tiny probe is neither kept nor found by a later Svg
    // call, and its texture is released at once.
    LoadedTexture probe = backend.LoadSvg(Resolve(path), probeSize, probeSize);
    backend.DestroyTexture(probe.texture);
    return probe.error;
}

// Ends every reference handed out by Svg and KeptPath; the new id is how a holder can tell.
void TextureCache::Clear() {
    // A texture drawn for several sizes is destroyed once; the backend ignores the repeats.
    for (const auto& [key, loaded] : entries) {
        backend.DestroyTexture(loaded.texture);
    }
    entries.clear();
    contents = NextContentsId();
}

int TextureCache::RasterSize(float pixels) {
    // Rounding up first means the raster is not smaller than the drawn length, up to the largest
    // size; zero and negative lengths count as 1.
    const int wanted = std::clamp(static_cast<int>(std::ceil(pixels)), 1, largestRaster);
    if (wanted <= exactUpTo) {
        // Rounds up to a multiple of 4: 10.2 pixels become 11, then 12.
        return (wanted + exactStep - 1) / exactStep * exactStep;
    }
    // Four steps per octave: the first of 2^k times 1, 1.19, 1.41, 1.68 or 2 that is large enough.
    const double octave = std::floor(std::log2(static_cast<double>(wanted)));
    // For 100 the octave is 6 and the candidates are 64, 77, 91 and 108, so 108 is taken. Step 4
    // is the next power of two, which is larger than any length in the octave.
    for (int step = 0; step <= 4; ++step) {
        const int candidate = static_cast<int>(std::ceil(std::exp2(octave + step / 4.0)));
        if (candidate >= wanted) {
            return std::min(candidate, largestRaster);
        }
    }
    return largestRaster;
}

}  // namespace engine
