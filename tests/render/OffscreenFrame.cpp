/*
 * Builds a small scene with a camera, draws it offscreen and hands single pixels to the tests.
 * SetUp creates the backend before the scene, and TearDown releases them in the reverse order.
 * Render draws the scene and copies the picture into frame. At and AtWorld read that copy, so they
 * show the scene as it was at the last Render, which must come first.
 */
#include "OffscreenFrame.h"

#include <ostream>

#include "engine/core/Time.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"

namespace engine::test {

std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
    return out << "(" << pixel.r << ", " << pixel.g << ", " << pixel.b << ")";
}

void OffscreenFrame::SetUp() {
    Time::Reset();
    Screen::SetSize(width, height);
    std::string error;
    backend = SdlRenderBackend::CreateOffscreen({width, height}, error);
    ASSERT_TRUE(backend) << error;
    scene = std::make_unique<Scene>("Pixels");
    SceneObject& eye = AddObject("Main Camera", {0.0f, 0.0f, -10.0f});
    eye.tag = "MainCamera";
    camera = &eye.AddComponent<Camera>();
    camera->orthographicSize = 8.0f;
}

void OffscreenFrame::TearDown() {
    scene.reset();
    backend.reset();
    Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
}

std::string OffscreenFrame::Fixture(const std::string& name) {
    return std::string(RENDER_FIXTURES) + "/" + name;
}

SceneObject& OffscreenFrame::AddObject(const std::string& name, Vec3 position) {
    SceneObject& object = scene->CreateObject(name);
    object.transform().SetPosition(position);
    return object;
}

void OffscreenFrame::Render() {
    scene->Service<RenderService>().Render(*backend);
    std::string error;
    ASSERT_TRUE(backend->ReadPixels(frame, error)) << error;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Names of parameterised tests contain slashes, which in a file path would point into folders.
    for (char& character : name) {
        if (character == '/') {
            character = '_';
        }
    }
    ASSERT_TRUE(backend->SavePng(std::string(RENDER_FRAMES) + "/" + name + ".png", error)) << error;
}

Pixel OffscreenFrame::At(int x, int y) const {
    // Rows in frame run from the top down while y counts from the bottom, and a pixel takes four
    // bytes. At(0, 159) reads offset 0, and At(0, 0) reads offset 159 * 90 * 4 = 57240. Keep x
    // within 0..89 and y within 0..159.
    const std::size_t offset =
        (static_cast<std::size_t>(height - 1 - y) * width + static_cast<std::size_t>(x)) * 4;
    return {frame[offset], frame[offset + 1], frame[offset + 2]};
}

Pixel OffscreenFrame::AtWorld(float x, float y) const {
    const Vec3 screen = camera->WorldToScreenPoint({x, y, 0.0f});
    return At(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

}  // namespace engine::test
