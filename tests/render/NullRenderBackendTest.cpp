/*
 * Checks the recording backend on its own, then holds it and the SDL one to the same answers for
 * loading SVG files, and finally saves a rendered frame as a PNG. NullRenderBackend keeps a list
 * of draws for the current frame, which Present turns into the last frame, so its tests read that
 * list. Failures are expected to come back as an error text containing the path, through a string
 * argument or the loaded result.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "OffscreenFrame.h"
#include "engine/render/NullRenderBackend.h"

namespace engine::test {
namespace {

TEST(NullRenderBackend, RecordsDrawsOfTheFrameAndKeepsThePresentedOne) {
    NullRenderBackend backend({100, 200});
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    const TextureId texture = backend.CreateTexture(4, 4, pixels);
    ASSERT_TRUE(texture.IsValid());
    EXPECT_EQ(backend.TextureSize(texture), (PixelSize{4, 4}));
    backend.Clear(Rgba::Black());
    backend.DrawQuad(Quad::FromRect(1, 2, 3, 4), texture, UvRect{}, Rgba::White(), BlendMode::Additive);
    backend.FillRect(0, 0, 10, 10, Rgba{1, 0, 0, 1});
    ASSERT_EQ(backend.currentFrame().size(), 2u);
    EXPECT_EQ(backend.currentFrame()[0].blend, BlendMode::Additive);
    // Corner 2 is the far corner of the rectangle: 1 + 3 and 2 + 4.
    EXPECT_EQ(backend.currentFrame()[0].quad.corners[2], Vec2(4.0f, 6.0f));
    // A plain fill is recorded like any other draw, but with an invalid texture id.
    EXPECT_FALSE(backend.currentFrame()[1].texture.IsValid());
    backend.Present();
    // Presenting empties the current frame, and its two draws are found in lastFrame.
    EXPECT_TRUE(backend.currentFrame().empty());
    EXPECT_EQ(backend.lastFrame().size(), 2u);
    EXPECT_EQ(backend.presentCount(), 1);
    backend.DestroyTexture(texture);
    EXPECT_EQ(backend.liveTextureCount(), 0);
}

TEST(NullRenderBackend, RejectsBadTexturesAndRegions) {
    NullRenderBackend backend;
    // These 16 bytes are enough for 2 by 2 pixels but not for 4 by 4, which needs 64.
    const std::vector<std::uint8_t> pixels(2 * 2 * 4, 0);
    EXPECT_FALSE(backend.CreateTexture(0, 2, pixels).IsValid());
    EXPECT_FALSE(backend.CreateTexture(4, 4, pixels).IsValid()) << "too few bytes for 4 x 4";
    const TextureId texture = backend.CreateTexture(2, 2, pixels);
    EXPECT_TRUE(backend.UpdateTexture(texture, {0, 0, 2, 2}, pixels));
    // 1 + 2 = 3 passes the texture's side of 2, though the byte count is right.
    EXPECT_FALSE(backend.UpdateTexture(texture, {1, 1, 2, 2}, pixels));
    // An id that this backend never gave out is refused rather than updated.
    EXPECT_FALSE(backend.UpdateTexture(TextureId{999}, {0, 0, 1, 1}, pixels));
}

TEST(NullRenderBackend, HasNoPixelsToSave) {
    NullRenderBackend backend;
    std::string error;
    EXPECT_FALSE(backend.SavePng(std::string(RENDER_FRAMES) + "/null.png", error));
    EXPECT_NE(error.find("null.png"), std::string::npos) << error;
}

struct SvgCase {
    const char* file;
    // Null means that the file must load; otherwise this text must appear in the error.
    const char* errorPart;
};

class SvgLoads : public ::testing::TestWithParam<SvgCase> {};

// Both backends refuse the same files with an error naming them.
TEST_P(SvgLoads, BothBackendsNameTheFileThatFails) {
    std::string error;
    auto pixels = SdlRenderBackend::CreateOffscreen({8, 8}, error);
    ASSERT_TRUE(pixels) << error;
    NullRenderBackend recorder;
    const std::string path = OffscreenFrame::Fixture(GetParam().file);
    // The casts give both list entries the one pointer type that the braced list needs, and the
    // loop then sees just the common interface.
    for (RenderBackend* backend :
         {static_cast<RenderBackend*>(pixels.get()), static_cast<RenderBackend*>(&recorder)}) {
        // The size asked for decides the texture's size, so a successful load has to report 16 by
        // 8.
        const LoadedTexture loaded = backend->LoadSvg(path, 16, 8);
        if (GetParam().errorPart == nullptr) {
            EXPECT_TRUE(loaded.Ok()) << loaded.error;
            EXPECT_EQ(backend->TextureSize(loaded.texture), (PixelSize{16, 8}));
        } else {
            EXPECT_FALSE(loaded.Ok());
            EXPECT_FALSE(loaded.texture.IsValid());
            EXPECT_NE(loaded.error.find(path), std::string::npos) << loaded.error;
            EXPECT_NE(loaded.error.find(GetParam().errorPart), std::string::npos) << loaded.error;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SvgLoads,
                         ::testing::Values(SvgCase{"red.svg", nullptr}, SvgCase{"missing.svg", "Cannot open"},
                                           SvgCase{"broken.svg", "SVG"}));

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class Screenshot : public OffscreenFrame {};

TEST_F(Screenshot, SavedPngHoldsTheFrame) {
    camera->backgroundColor = {0.0f, 1.0f, 0.0f, 1.0f};
    Render();
    const std::string path = std::string(RENDER_FRAMES) + "/screenshot-check.png";
    // Removes what an earlier run left, so the file loaded below can only come from this SavePng.
    std::remove(path.c_str());
    std::string error;
    ASSERT_TRUE(backend->SavePng(path, error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, width);
    EXPECT_EQ(loaded->h, height);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    // SDL asks for a surface to be locked while its pixels are read directly. Only the first
    // pixel, at the top left, is sampled, and SDL_GetRGB takes the channel order from the
    // surface's format.
    SDL_LockSurface(loaded);
    const Uint32 pixel = *static_cast<const Uint32*>(loaded->pixels);
    SDL_GetRGB(pixel, loaded->format, &r, &g, &b);
    SDL_UnlockSurface(loaded);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(r, 0);
}

TEST_F(Screenshot, AnUnwritablePathIsAnErrorNamingIt) {
    Render();
    std::string error;
    EXPECT_FALSE(backend->SavePng("/nonexistent-folder/frame.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/frame.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::test
