#include <gtest/gtest.h>

#include "OffscreenFrame.h"
#include "RecordedScene.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::test {
namespace {

class ShrinkingSprite : public RecordedScene, public ::testing::WithParamInterface<bool> {};

// A health bar's fill shrinks a little on every hit; each width it is drawn at must not need a
// raster of its own when the renderer stretches one.
TEST_P(ShrinkingSprite, MakesANewRasterPerWidthUnlessItStretchesOne) {
    const bool stretch = GetParam();
    SceneObject& bar = scene->CreateObject("Bar");
    auto& sprite = bar.AddComponent<SpriteRenderer>(Sprite{OffscreenFrame::Fixture("red.svg"), {4.0f, 1.0f}});
    sprite.stretchRaster = stretch;
    Frame(0.1f);
    const int texturesAtFullWidth = backend.liveTextureCount();
    for (int hit = 1; hit <= 5; ++hit) {
        sprite.size = Vec2{4.0f - 0.5f * static_cast<float>(hit), 1.0f};
        Frame(0.1f);
        ASSERT_FALSE(backend.lastFrame().empty());
        const Quad& drawn = backend.lastFrame().back().quad;
        EXPECT_NEAR(drawn.corners[1].x - drawn.corners[0].x, 10.0f * sprite.size->x, 0.01f) << hit;
    }
    EXPECT_EQ(backend.liveTextureCount(), stretch ? texturesAtFullWidth : texturesAtFullWidth + 5);
}

INSTANTIATE_TEST_SUITE_P(RasterChoice, ShrinkingSprite, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Stretched" : "Rasterised";
                         });

}  // namespace
}  // namespace engine::test
