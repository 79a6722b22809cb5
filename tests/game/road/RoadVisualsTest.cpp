#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "game/data/GameAssets.h"
#include "game/road/RidingRoad.h"
#include "game/road/ScrollUV.h"
#include "game/road/ScrollUVController.h"

using engine::SceneObject;

namespace {

// The phone's full resolution: the strips' textures are rasterised at the sizes a real frame asks for.
constexpr int frameWidth = 1080;
constexpr int frameHeight = 1920;

// The riding scene's road drawn into real pixels over a magenta sky, with the still road copy that
// normally lies beneath the strips switched off, so any row a strip leaves uncovered shows magenta.
class RoadPixels : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::InitState(3);
        engine::Screen::SetSize(frameWidth, frameHeight);
        std::string error;
        backend = engine::SdlRenderBackend::CreateOffscreen({frameWidth, frameHeight}, error);
        ASSERT_TRUE(backend) << error;
        backend->textures().SetAssetRoot(GameAssets::Root().string());
        SceneObject& eye = scene.CreateObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.orthographicSize = 20.0f;
        camera.backgroundColor = {1.0f, 0.0f, 1.0f, 1.0f};
        road = &RidingRoad::Make(scene, 0.0f);
        SceneObject* base = scene.Find("Road Base");
        ASSERT_NE(base, nullptr);
        base->GetComponent<engine::SpriteRenderer>()->enabled = false;
        loop.Step(scene, 0.02f);
    }

    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
    }

    // Puts every shown strip at the same texture offset and draws the frame.
    void DrawAtOffset(float offsetY) {
        for (ScrollUV* strip : road->scrollUVs) {
            strip->offset = {0.0f, offsetY};
        }
        loop.Step(scene, 0.02f);
        scene.Service<engine::RenderService>().Render(*backend);
        std::string error;
        ASSERT_TRUE(backend->ReadPixels(frame, error)) << error;
    }

    // Rows, top first, in which some pixel lets the magenta sky through (even half of it).
    std::vector<int> SeeThroughRows() const {
        std::vector<int> rows;
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < frameWidth; ++x) {
                const std::uint8_t* pixel = &frame[(static_cast<std::size_t>(y) * frameWidth + x) * 4];
                if (pixel[0] - pixel[1] > 60 && pixel[2] - pixel[1] > 60) {
                    rows.push_back(y);
                    break;
                }
            }
        }
        return rows;
    }

    engine::Scene scene{"Road"};
    engine::FrameLoop loop;
    std::unique_ptr<engine::SdlRenderBackend> backend;
    ScrollUVController* road = nullptr;
    std::vector<std::uint8_t> frame;
};

// Each offset puts the place where the textures wrap somewhere on the screen.
TEST_P(RoadPixels, StripsCoverTheWholeScreenWhereTheirTexturesWrap) {
    DrawAtOffset(GetParam());
    EXPECT_EQ(SeeThroughRows(), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Offsets, RoadPixels, ::testing::Values(0.25f, 0.37f, 0.5f, 0.83f, 7.97f));

}  // namespace
