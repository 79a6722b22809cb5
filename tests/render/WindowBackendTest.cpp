#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SdlRenderBackend.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

constexpr PixelSize frameSize{120, 200};

// A hidden window of SDL's offscreen video driver, with the machine's OpenGL when it has one, for a
// fixture of either kind. The driver keeps allocations of its own past its unloading, which are not
// this program's leaks.
template <class Fixture>
class WindowOf : public Fixture {
protected:
    void Open(const char* title, PixelSize size) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            GTEST_SKIP() << "no video: " << SDL_GetError();
        }
        window =
            SDL_CreateWindow(title, 0, 0, size.width, size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        std::string error;
        if (window) {
            backend = SdlRenderBackend::CreateForWindow(*window, frameSize, false, error);
        }
        if (!backend) {
            GTEST_SKIP() << "no window renderer: " << error << SDL_GetError();
        }
    }
    void TearDown() override {
        backend.reset();
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
};

// A window of the frame's own size.
class HiddenWindow : public WindowOf<::testing::Test> {
protected:
    void SetUp() override { Open("render test", frameSize); }
};

// A large picture, opaque but for a soft rim and a see-through stripe, over a red frame.
void DrawBackdrop(RenderBackend& backend) {
    constexpr int side = 600;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool rim = x < 3 || y < 3 || x >= side - 3 || y >= side - 3;
            const bool stripe = y >= 280 && y < 300;
            const auto shade = static_cast<std::uint8_t>(x * 255 / side);
            rgba.insert(rgba.end(), {shade, 40, static_cast<std::uint8_t>(255 - shade),
                                     static_cast<std::uint8_t>(rim || stripe ? 128 : 255)});
        }
    }
    const TextureId backdrop = backend.CreateTexture(side, side, rgba);
    backend.Clear(Rgba{1.0f, 0.0f, 0.0f, 1.0f});
    backend.DrawQuad(Quad::FromRect(-10.0f, 0.0f, 140.0f, 200.0f), backdrop, {}, Rgba::White(),
                     BlendMode::Alpha);
}

TEST_F(HiddenWindow, DrawsTheFrameTheSoftwareRendererDraws) {
    std::vector<std::uint8_t> windowed;
    std::string error;
    DrawBackdrop(*backend);
    ASSERT_TRUE(backend->ReadPixels(windowed, error)) << error;
    backend->Present();
    auto software = SdlRenderBackend::CreateOffscreen(frameSize, error);
    ASSERT_TRUE(software) << error;
    std::vector<std::uint8_t> offscreen;
    DrawBackdrop(*software);
    ASSERT_TRUE(software->ReadPixels(offscreen, error)) << error;
    ASSERT_EQ(windowed.size(), offscreen.size());
    long differing = 0;
    for (std::size_t index = 0; index < windowed.size(); ++index) {
        differing += std::abs(windowed[index] - offscreen[index]) > 8 ? 1 : 0;
    }
    // The two renderers may pick a neighbouring texel along a row or column here and there.
    EXPECT_LT(differing, static_cast<long>(windowed.size() / 100));
    // The see-through stripe lets the red through, the rest is the picture.
    const std::size_t stripe = (static_cast<std::size_t>(96) * frameSize.width + 60) * 4;
    EXPECT_GT(windowed[stripe], 150);
    const std::size_t solid = (static_cast<std::size_t>(40) * frameSize.width + 60) * 4;
    EXPECT_LT(windowed[solid], 160);
    EXPECT_GT(windowed[solid + 2], 90);
}

// A picture clear but for a soft-edged block off its middle, and a few ways of drawing it: upright
// and scaled, mirrored, turned, showing only a part, tinted.
void DrawSpritesOnMagenta(RenderBackend& backend) {
    constexpr int side = 64;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 0);
    for (int y = 20; y < 50; ++y) {
        for (int x = 12; x < 40; ++x) {
            const bool edge = x == 12 || x == 39 || y == 20 || y == 49;
            const std::size_t at = (static_cast<std::size_t>(y) * side + x) * 4;
            rgba[at] = static_cast<std::uint8_t>(x * 4);
            rgba[at + 1] = 200;
            rgba[at + 2] = static_cast<std::uint8_t>(y * 4);
            rgba[at + 3] = edge ? 90 : 255;
        }
    }
    const TextureId sprite = backend.CreateTexture(side, side, rgba);
    backend.Clear(Rgba{1.0f, 0.0f, 1.0f, 1.0f});
    const Rgba white = Rgba::White();
    backend.DrawQuad(Quad::FromRect(3.3f, 5.6f, 70.0f, 70.0f), sprite, {}, white, BlendMode::Alpha);
    backend.DrawQuad(Quad::FromRect(60.0f, 100.0f, 50.0f, 40.0f), sprite, {1.0f, 0.0f, 0.0f, 1.0f}, white,
                     BlendMode::Alpha);
    backend.DrawQuad(
        Quad{{Vec2{40.0f, 120.0f}, Vec2{90.0f, 150.0f}, Vec2{60.0f, 185.0f}, Vec2{10.0f, 155.0f}}}, sprite,
        {}, Rgba{1.0f, 0.6f, 0.6f, 0.8f}, BlendMode::Alpha);
    backend.DrawQuad(Quad::FromRect(70.0f, 10.0f, 40.0f, 80.0f), sprite, {0.0f, 0.0f, 0.5f, 1.0f}, white,
                     BlendMode::Additive);
}

TEST_F(HiddenWindow, QuadsCutToTheirPicturesVisiblePartPaintTheSamePixelsForLessFill) {
    std::string error;
    std::vector<std::uint8_t> trimmed;
    DrawSpritesOnMagenta(*backend);
    ASSERT_TRUE(backend->ReadPixels(trimmed, error)) << error;
    const long long trimmedFill = backend->paintedPixelCount();
    backend.reset();
    backend = SdlRenderBackend::CreateForWindow(*window, frameSize, false, error);
    ASSERT_TRUE(backend) << error;
    backend->SetTrimming(false);
    std::vector<std::uint8_t> whole;
    DrawSpritesOnMagenta(*backend);
    ASSERT_TRUE(backend->ReadPixels(whole, error)) << error;
    ASSERT_EQ(trimmed.size(), whole.size());
    long differing = 0;
    for (std::size_t index = 0; index < whole.size(); ++index) {
        differing += std::abs(trimmed[index] - whole[index]) > 8 ? 1 : 0;
    }
    // Texels are picked nearest: a pixel whose centre falls exactly on a texel boundary (a row of the
    // turned-off block's edge here) may take the texel on either side.
    EXPECT_LT(differing, static_cast<long>(whole.size() / 400))
        << "the cut quads show what the whole ones show";
    EXPECT_LT(trimmedFill * 2, backend->paintedPixelCount()) << "a picture mostly clear costs under half";
}

// A window of some size showing a game view of the frame's shape.
struct LetterboxCase {
    const char* name;
    PixelSize window;
    PixelRect view;
};

class LetterboxedWindow : public WindowOf<::testing::TestWithParam<LetterboxCase>> {
protected:
    void SetUp() override { Open("letterbox test", GetParam().window); }

    // Every pixel of the window, bars included.
    std::vector<std::uint8_t> WholeWindow() {
        backend->Flush();
        SDL_Renderer* renderer = SDL_GetRenderer(window);
        SDL_RenderSetViewport(renderer, nullptr);
        const PixelSize size = GetParam().window;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.width) * size.height * 4);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), size.width * 4);
        return rgba;
    }
};

// A red frame with a blue square in the middle half of it, laid out on whatever size the view has.
void DrawSquareOnRed(RenderBackend& backend) {
    backend.Clear(Rgba{1.0f, 0.0f, 0.0f, 1.0f});
    const auto width = static_cast<float>(backend.OutputSize().width);
    const auto height = static_cast<float>(backend.OutputSize().height);
    backend.FillRect(width / 4.0f, height / 4.0f, width / 2.0f, height / 2.0f, Rgba{0.0f, 0.0f, 1.0f, 1.0f});
}

TEST_P(LetterboxedWindow, DrawsTheViewAtTheWindowsResolutionBetweenBlackBars) {
    const LetterboxCase& c = GetParam();
    DrawSquareOnRed(*backend);
    EXPECT_EQ(backend->LetterboxRect(), c.view);
    EXPECT_EQ(backend->OutputSize(), (PixelSize{c.view.width, c.view.height}));
    std::vector<std::uint8_t> windowed;
    std::string error;
    ASSERT_TRUE(backend->ReadPixels(windowed, error)) << error;
    auto software = SdlRenderBackend::CreateOffscreen({c.view.width, c.view.height}, error);
    ASSERT_TRUE(software) << error;
    std::vector<std::uint8_t> offscreen;
    DrawSquareOnRed(*software);
    ASSERT_TRUE(software->ReadPixels(offscreen, error)) << error;
    ASSERT_EQ(windowed, offscreen) << "the view reads back as an offscreen frame of its size";

    const std::vector<std::uint8_t> whole = WholeWindow();
    const auto red = [&](int x, int y) {
        return whole[(static_cast<std::size_t>(y) * c.window.width + x) * 4];
    };
    const auto blue = [&](int x, int y) {
        return whole[(static_cast<std::size_t>(y) * c.window.width + x) * 4 + 2];
    };
    EXPECT_EQ(red(c.view.x, c.view.y), 255) << "the view's top-left corner";
    EXPECT_EQ(red(c.view.x + c.view.width - 1, c.view.y + c.view.height - 1), 255) << "its bottom-right";
    EXPECT_EQ(blue(c.view.x + c.view.width / 2, c.view.y + c.view.height / 2), 255) << "the square, centred";
    if (c.view.x > 0) {
        EXPECT_EQ(red(c.view.x - 1, c.window.height / 2), 0) << "the bar on the left";
        EXPECT_EQ(red(c.view.x + c.view.width, c.window.height / 2), 0) << "the bar on the right";
    }
    if (c.view.y > 0) {
        EXPECT_EQ(red(c.window.width / 2, c.view.y - 1), 0) << "the bar at the top";
        EXPECT_EQ(red(c.window.width / 2, c.view.y + c.view.height), 0) << "the bar at the bottom";
    }
    backend->Present();
}

INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxedWindow,
                         ::testing::Values(LetterboxCase{"same", {120, 200}, {0, 0, 120, 200}},
                                           LetterboxCase{"half", {60, 100}, {0, 0, 60, 100}},
                                           LetterboxCase{"landscape", {300, 200}, {90, 0, 120, 200}},
                                           LetterboxCase{"tall_phone", {90, 195}, {0, 22, 90, 150}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
