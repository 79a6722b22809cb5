#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A scene with one full-screen canvas, drawn offscreen at a quarter of the canvas's size so pixel
// checks stay quick: one output pixel covers four canvas units.
class UiTestScene : public ::testing::Test {
protected:
    static constexpr PixelSize output{270, 480};
    static constexpr float unitsPerPixel = 4.0f;

    void SetUp() override {
        Time::Reset();
        Input::SetSource(&input);
        Screen::SetSize(output.width, output.height);
        canvasObject = &scene.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }

    void TearDown() override {
        Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
        Input::Reset();
        Time::Reset();
    }

    // An object with a rectangle of the given size centred on a canvas point.
    SceneObject& AddWidget(const std::string& name, Vec2 centre, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& object = scene.CreateObject(name, parent ? parent : canvasObject);
        UiRect& rect = object.AddComponent<UiRect>();
        rect.SetAnchor({0.0f, 0.0f});
        rect.anchoredPosition = centre;
        rect.sizeDelta = size;
        return object;
    }

    void RunFrames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            loop.Step(scene, seconds);
        }
    }

    // The pointer acts at a canvas point; each call is followed by one frame.
    void PressAt(Vec2 canvasPoint) {
        input.Press(canvas->CanvasToScreen(canvasPoint));
        RunFrames(1);
    }
    void MoveTo(Vec2 canvasPoint) {
        input.MoveTo(canvas->CanvasToScreen(canvasPoint));
        RunFrames(1);
    }
    void ReleaseAt(Vec2 canvasPoint) {
        input.MoveTo(canvas->CanvasToScreen(canvasPoint));
        input.Release();
        RunFrames(1);
    }
    void TapAt(Vec2 canvasPoint) {
        input.Press(canvas->CanvasToScreen(canvasPoint));
        input.Release();
        RunFrames(1);
    }

    SdlRenderBackend& Backend() {
        if (!backend) {
            std::string error;
            backend = SdlRenderBackend::CreateOffscreen(output, error);
            EXPECT_TRUE(backend) << error;
        }
        return *backend;
    }

    // Draws a frame and keeps its pixels for PixelAt.
    void Render() {
        scene.Service<RenderService>().Render(Backend());
        std::string error;
        ASSERT_TRUE(Backend().ReadPixels(pixels, error)) << error;
    }

    // The drawn colour (0..255 per channel) at a canvas point.
    struct Pixel {
        int r;
        int g;
        int b;
    };
    Pixel PixelAt(Vec2 canvasPoint) const { return PixelIn(pixels, canvasPoint); }
    // The same in another frame read before.
    static Pixel PixelIn(const std::vector<std::uint8_t>& frame, Vec2 canvasPoint) {
        const int x = static_cast<int>(canvasPoint.x / unitsPerPixel);
        const int y = static_cast<int>((Canvas::defaultReferenceSize.y - canvasPoint.y) / unitsPerPixel);
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(output.width) + static_cast<size_t>(x)) * 4;
        return {frame[at], frame[at + 1], frame[at + 2]};
    }

    ScriptedInput input;
    Scene scene;
    FrameLoop loop;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
