/*
 * Checks how the texture cache shares rasters, finds files, reports failures and picks raster
 * sizes. The tests that load pictures build their own NullRenderBackend and reach its cache
 * through textures(), so counts start from zero and liveTextureCount shows what was really
 * created. Requests normally load at once; between BeginGathering and EndGathering they are only
 * noted, and their results are ready after the end.
 */
#include <gtest/gtest.h>

#include "OffscreenFrame.h"
#include "engine/core/LogCapture.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/TextureCache.h"

namespace engine::test {
namespace {

TEST(TextureCache, LoadsEachFileAndSizeOnce) {
    NullRenderBackend backend;
    TextureCache& cache = backend.textures();
    const std::string red = OffscreenFrame::Fixture("red.svg");
    // The id is copied out, so later requests can be compared with it. Path, width and height
    // together form the key: changing the width alone makes a second texture.
    const TextureId first = cache.Svg(red, 32, 32).texture;
    EXPECT_EQ(cache.Svg(red, 32, 32).texture, first);
    EXPECT_NE(cache.Svg(red, 64, 32).texture, first);
    EXPECT_EQ(cache.entryCount(), 2);
    EXPECT_EQ(backend.liveTextureCount(), 2);
    // Clearing must also release the textures in the backend, not just forget the entries.
    cache.Clear();
    EXPECT_EQ(backend.liveTextureCount(), 0);
}

TEST(TextureCache, RelativePathsReadFromTheAssetFolder) {
    NullRenderBackend backend;
    TextureCache& cache = backend.textures();
    cache.SetAssetRoot(RENDER_FIXTURES);
    EXPECT_TRUE(cache.Svg("red.svg", 8, 8).Ok());
    // An absolute path ignores the asset root, while a relative one is joined to it with a slash.
    EXPECT_EQ(cache.Resolve("/abs/file.svg"), "/abs/file.svg");
    EXPECT_EQ(cache.Resolve("sprites/a.svg"), std::string(RENDER_FIXTURES) + "/sprites/a.svg");
}

TEST(TextureCache, CheckReportsWithoutLoggingOrKeepingAnything) {
    NullRenderBackend backend;
    // The capture must exist before the checks run, or a line they logged would be missed.
    LogCapture log;
    // An empty string means the file can be used; otherwise the message names the file.
    EXPECT_EQ(backend.textures().Check(OffscreenFrame::Fixture("red.svg")), "");
    EXPECT_NE(backend.textures().Check("nowhere.svg").find("nowhere.svg"), std::string::npos);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(backend.liveTextureCount(), 0);
}

TEST(TextureCache, GatheredPicturesArePendingUntilTheEndThenLoadedTogether) {
    NullRenderBackend backend;
    TextureCache& cache = backend.textures();
    LogCapture log;
    const std::string red = OffscreenFrame::Fixture("red.svg");
    cache.BeginGathering();
    EXPECT_TRUE(cache.Svg(red, 32, 32).pending);
    EXPECT_TRUE(cache.Svg(red, 32, 32).pending) << "asked twice, gathered once";
    // A missing file is pending too, since nothing is read before EndGathering and the failure is
    // not yet known.
    EXPECT_TRUE(cache.Svg("nowhere.svg", 8, 8).pending);
    EXPECT_EQ(backend.liveTextureCount(), 0);
    cache.EndGathering();
    const LoadedTexture& loaded = cache.Svg(red, 32, 32);
    EXPECT_FALSE(loaded.pending);
    EXPECT_TRUE(loaded.texture.IsValid());
    EXPECT_EQ(backend.liveTextureCount(), 1);
    // Asking again for a failed file returns the stored failure. It must not log again, as the
    // single line expected below covers this request as well.
    EXPECT_FALSE(cache.Svg("nowhere.svg", 8, 8).Ok());
    ASSERT_EQ(log.Lines().size(), 1u) << "the missing file is named once";
    EXPECT_NE(log.Lines()[0].text.find("nowhere.svg"), std::string::npos);
}

// Full-screen pictures are costly to rasterise: a size a little under one already made is drawn
// from it; gathered, the smaller may even be asked for first. Smaller pictures and larger gaps get
// their own raster.
TEST(TextureCache, ALargePictureAtANearbySizeIsDrawnFromTheLargerRaster) {
    // Both orders must end alike: loaded at once, the larger size comes first; gathered, the
    // smaller does.
    for (const bool gathering : {false, true}) {
        NullRenderBackend backend;
        TextureCache& cache = backend.textures();
        const std::string red = OffscreenFrame::Fixture("red.svg");
        if (gathering) {
            cache.BeginGathering();
        }
        const int firstWidth = gathering ? 1056 : 1218;
        cache.Svg(red, firstWidth, gathering ? 2048 : 2436);
        cache.Svg(red, gathering ? 1218 : 1056, gathering ? 2436 : 2048);
        cache.Svg(red, 600, 600);
        // These two sizes are close, but too small for sharing, so each keeps its own raster. With
        // 600 x 600 and the shared large one that makes four textures.
        cache.Svg(red, 300, 500);
        cache.Svg(red, 280, 480);
        // This also runs in the round that never began gathering, where it must leave the loaded
        // pictures as they are.
        cache.EndGathering();
        EXPECT_EQ(cache.Svg(red, 1056, 2048).texture, cache.Svg(red, 1218, 2436).texture) << gathering;
        EXPECT_NE(cache.Svg(red, 600, 600).texture, cache.Svg(red, 1218, 2436).texture) << gathering;
        EXPECT_NE(cache.Svg(red, 280, 480).texture, cache.Svg(red, 300, 500).texture) << gathering;
        EXPECT_EQ(backend.liveTextureCount(), 4) << gathering;
        cache.Clear();
        EXPECT_EQ(backend.liveTextureCount(), 0) << gathering;
    }
}

TEST(TextureCache, RasterSizesCoverTheDrawnSizeInFewSteps) {
    int previous = 0;
    int distinct = 0;
    // Steps of 0.5 are exact in float, so the loop really reaches 1024.
    for (float pixels = 1.0f; pixels <= 1024.0f; pixels += 0.5f) {
        const int size = TextureCache::RasterSize(pixels);
        ASSERT_GE(size, pixels);
        ASSERT_GE(size, previous) << "never smaller for a larger drawing";
        // Never more than a fifth larger than needed past the small sizes.
        if (pixels > 64.0f) {
            ASSERT_LE(size, pixels * 1.2f) << pixels;
        }
        // Sizes never fall as pixels grow, so counting the changes counts the different sizes.
        distinct += size != previous ? 1 : 0;
        previous = size;
    }
    EXPECT_LT(distinct, 40) << "a sprite growing from 1 to 1024 pixels reuses a handful of rasters";
    // A size that is itself a step comes back unchanged. Results stay between 4 and 4096, so a
    // negative size still yields a usable raster and a huge one is capped below the size asked
    // for.
    EXPECT_EQ(TextureCache::RasterSize(48.0f), 48);
    EXPECT_EQ(TextureCache::RasterSize(1e9f), 4096);
    EXPECT_EQ(TextureCache::RasterSize(-3.0f), 4);
}

}  // namespace
}  // namespace engine::test
