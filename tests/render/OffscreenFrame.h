#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine::test {

// A pixel of a frame that was read back.
struct Pixel {
    int r;
    int g;
    int b;

    bool Near(int red, int green, int blue, int tolerance = 8) const {
        return std::abs(r - red) <= tolerance && std::abs(g - green) <= tolerance &&
               std::abs(b - blue) <= tolerance;
    }
};

std::ostream& operator<<(std::ostream& out, const Pixel& pixel);

// A scene drawn into real pixels offscreen: 90 x 160 pixels through a camera at the origin with
// orthographicSize 8, so one world unit is 10 pixels and the view spans x -4.5..4.5, y -8..8.
class OffscreenFrame : public ::testing::Test {
public:
    // The path of a test drawing.
    static std::string Fixture(const std::string& name);

protected:
    static constexpr int width = 90;
    static constexpr int height = 160;

    void SetUp() override;
    void TearDown() override;
    // Draws the scene and reads the frame back; saves it as frames/<test name>.png to look at.
    void Render();
    // A pixel of the last frame, in screen pixels from the bottom-left corner.
    Pixel At(int x, int y) const;
    // The pixel under a world point.
    Pixel AtWorld(float x, float y) const;
    SceneObject& AddObject(const std::string& name, Vec3 position = {});

    std::unique_ptr<Scene> scene;
    std::unique_ptr<SdlRenderBackend> backend;
    Camera* camera = nullptr;
    std::vector<std::uint8_t> frame;
};

}  // namespace engine::test
