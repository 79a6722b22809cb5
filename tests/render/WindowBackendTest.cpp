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

// A hidden window of SDL's offscreen video driver, with the machine's OpenGL when it has one. The
// driver keeps allocations of its own past its unloading, which are not this program's leaks.
class HiddenWindow : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            GTEST_SKIP() << "no video: " << SDL_GetError();
        }
        window = SDL_CreateWindow("render test", 0, 0, frameSize.width, frameSize.height,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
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

}  // namespace
}  // namespace engine
