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
    const TextureId first = cache.Svg(red, 32, 32).texture;
    EXPECT_EQ(cache.Svg(red, 32, 32).texture, first);
    EXPECT_NE(cache.Svg(red, 64, 32).texture, first);
    EXPECT_EQ(cache.entryCount(), 2);
    EXPECT_EQ(backend.liveTextureCount(), 2);
    cache.Clear();
    EXPECT_EQ(backend.liveTextureCount(), 0);
}

TEST(TextureCache, RelativePathsReadFromTheAssetFolder) {
    NullRenderBackend backend;
    TextureCache& cache = backend.textures();
    cache.SetAssetRoot(RENDER_FIXTURES);
    EXPECT_TRUE(cache.Svg("red.svg", 8, 8).Ok());
    EXPECT_EQ(cache.Resolve("/abs/file.svg"), "/abs/file.svg");
    EXPECT_EQ(cache.Resolve("sprites/a.svg"), std::string(RENDER_FIXTURES) + "/sprites/a.svg");
}

TEST(TextureCache, CheckReportsWithoutLoggingOrKeepingAnything) {
    NullRenderBackend backend;
    LogCapture log;
    EXPECT_EQ(backend.textures().Check(OffscreenFrame::Fixture("red.svg")), "");
    EXPECT_NE(backend.textures().Check("nowhere.svg").find("nowhere.svg"), std::string::npos);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(backend.liveTextureCount(), 0);
}

TEST(TextureCache, RasterSizesCoverTheDrawnSizeInFewSteps) {
    int previous = 0;
    int distinct = 0;
    for (float pixels = 1.0f; pixels <= 1024.0f; pixels += 0.5f) {
        const int size = TextureCache::RasterSize(pixels);
        ASSERT_GE(size, pixels);
        ASSERT_GE(size, previous) << "never smaller for a larger drawing";
        // Never more than a fifth larger than needed past the small sizes.
        if (pixels > 64.0f) {
            ASSERT_LE(size, pixels * 1.2f) << pixels;
        }
        distinct += size != previous ? 1 : 0;
        previous = size;
    }
    EXPECT_LT(distinct, 40) << "a sprite growing from 1 to 1024 pixels reuses a handful of rasters";
    EXPECT_EQ(TextureCache::RasterSize(48.0f), 48);
    EXPECT_EQ(TextureCache::RasterSize(1e9f), 4096);
    EXPECT_EQ(TextureCache::RasterSize(-3.0f), 4);
}

}  // namespace
}  // namespace engine::test
