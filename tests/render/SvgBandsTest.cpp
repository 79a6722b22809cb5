#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SvgBands.h"
#include "engine/render/SvgRasteriser.h"

namespace engine {
namespace {

// A gradient, a circle and a thick diagonal that cross every band boundary, drawn at a size that
// is not the view box's, so the scale to the asked size is part of what the bands must repeat.
constexpr const char* drawing =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="500" viewBox="0 0 600 1000">
  <defs>
    <linearGradient id="fade" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="#1b2440"/>
      <stop offset="1" stop-color="#e0a030" stop-opacity="0.5"/>
    </linearGradient>
  </defs>
  <rect x="0" y="0" width="600" height="1000" fill="url(#fade)"/>
  <circle cx="300" cy="500" r="290" fill="#40c0ff" fill-opacity="0.7"/>
  <path d="M0 0 L600 1000" stroke="#000000" stroke-width="13"/>
</svg>)svg";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Rasterise(const std::string& text, int width, int height) {
    SDL_RWops* memory = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    Surface drawn(IMG_LoadSizedSVG_RW(memory, width, height), SDL_FreeSurface);
    SDL_RWclose(memory);
    return Surface(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                   SDL_FreeSurface);
}

int ChannelDifference(const SDL_Surface& a, int ax, int ay, const SDL_Surface& b, int bx, int by) {
    const auto* pa = static_cast<const Uint8*>(a.pixels) + ay * a.pitch + ax * 4;
    const auto* pb = static_cast<const Uint8*>(b.pixels) + by * b.pitch + bx * 4;
    int largest = 0;
    for (int channel = 0; channel < 4; ++channel) {
        largest = std::max(largest, std::abs(pa[channel] - pb[channel]));
    }
    return largest;
}

class StitchedBands : public ::testing::TestWithParam<int> {};

TEST_P(StitchedBands, DrawTheSamePictureAsTheWholeRaster) {
    // The drawing's own aspect, so the whole raster needs no stretching to compare with.
    constexpr int width = 330;
    constexpr int height = 550;
    const Surface whole = Rasterise(drawing, width, height);
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->w, width);
    const std::vector<SvgBands::Band> bands = SvgBands::Split(drawing, width, height, GetParam());
    ASSERT_EQ(static_cast<int>(bands.size()), GetParam());
    int nextRow = 0;
    long differing = 0;
    long total = 0;
    long sum = 0;
    for (const SvgBands::Band& band : bands) {
        EXPECT_EQ(band.firstRow, nextRow);
        nextRow += band.rows;
        const Surface drawn = Rasterise(band.text, width, band.rows);
        ASSERT_TRUE(drawn);
        ASSERT_EQ(drawn->w, width);
        ASSERT_EQ(drawn->h, band.rows);
        for (int row = 0; row < band.rows; ++row) {
            for (int column = 0; column < width; ++column) {
                const int difference =
                    ChannelDifference(*drawn, column, row, *whole, column, band.firstRow + row);
                differing += difference > 2 ? 1 : 0;
                sum += difference;
                ++total;
            }
        }
    }
    EXPECT_EQ(nextRow, whole->h);
    // The rasteriser steps along a long slanted edge from where the edge enters the picture, and
    // its fixed-point steps drift by up to a pixel over hundreds of rows; a band starts its edges
    // afresh; gradients may round the other way. So pixels differ by a step or two, more only along
    // slanted edges.
    EXPECT_LT(static_cast<double>(differing) / static_cast<double>(total), 0.03);
    EXPECT_LT(static_cast<double>(sum) / static_cast<double>(total), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Counts, StitchedBands, ::testing::Values(1, 2, 3, 8));

struct Stretch {
    const char* name;
    std::string svg;
    int width;
    int height;
};

void PrintTo(const Stretch& c, std::ostream* out) {
    *out << c.name;
}

class StretchedRasters : public ::testing::TestWithParam<Stretch> {};

// Red over blue, halves of a square drawing: stretched to any size, the halves meet on the middle
// row and both reach the left and right edges.
TEST_P(StretchedRasters, FillExactlyTheSizeAskedFor) {
    const Stretch& c = GetParam();
    using Owned = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Owned drawn(SvgRasteriser::Rasterise(c.svg, c.width, c.height), SDL_FreeSurface);
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->w, c.width);
    ASSERT_EQ(drawn->h, c.height);
    ASSERT_EQ(drawn->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    auto at = [&](int x, int y) {
        return static_cast<const Uint8*>(drawn->pixels) + y * drawn->pitch + x * 4;
    };
    const int middle = c.height / 2;
    for (int x : {0, c.width / 2, c.width - 1}) {
        for (int y : {0, middle - 2}) {
            EXPECT_GT(at(x, y)[0], 200) << x << "," << y;
            EXPECT_LT(at(x, y)[2], 50) << x << "," << y;
        }
        for (int y : {middle + 2, c.height - 1}) {
            EXPECT_LT(at(x, y)[0], 50) << x << "," << y;
            EXPECT_GT(at(x, y)[2], 200) << x << "," << y;
        }
    }
}

const std::string halves =
    R"(<rect width="16" height="8" fill="#ff0000"/><rect y="8" width="16" height="8" fill="#0000ff"/></svg>)";

INSTANTIATE_TEST_SUITE_P(
    Svg, StretchedRasters,
    ::testing::Values(
        Stretch{"Tall", R"(<svg width="16" height="16">)" + halves, 40, 300},
        Stretch{"WideInBands", R"(<svg width="16" height="16">)" + halves, 900, 400},
        Stretch{"TallInBands", R"(<svg width="16" height="16" viewBox="0 0 16 16">)" + halves, 320, 1400},
        Stretch{"OwnAspectRuleResampled",
                R"(<svg width="16" height="16" preserveAspectRatio="xMidYMid">)" + halves, 60, 200}));

struct Uncut {
    const char* name;
    std::string svg;
    int bandCount;
};

void PrintTo(const Uncut& c, std::ostream* out) {
    *out << c.name;
}

class UncutDrawings : public ::testing::TestWithParam<Uncut> {};

TEST_P(UncutDrawings, AreLeftToBeDrawnWhole) {
    EXPECT_TRUE(SvgBands::Split(GetParam().svg, 400, 400, GetParam().bandCount).empty());
}

const std::string body = R"(<rect width="10" height="10" fill="#ff0000"/></svg>)";

INSTANTIATE_TEST_SUITE_P(
    Svg, UncutDrawings,
    ::testing::Values(
        Uncut{"NoBand", R"(<svg width="10" height="10">)" + body, 0},
        Uncut{"OwnAspectRule", R"(<svg width="10" height="10" preserveAspectRatio="none">)" + body, 4},
        Uncut{"OtherUnits", R"(<svg width="10mm" height="10mm">)" + body, 4},
        Uncut{"ViewBoxOfAnotherAspect", R"(<svg width="10" height="10" viewBox="0 0 20 10">)" + body, 4},
        Uncut{"NoSize", R"(<svg viewBox="0 0 10 10">)" + body, 4},
        Uncut{"SelfClosingRoot", R"(<svg width="10" height="10"/>)", 4},
        Uncut{"NotSvg", "<html></html>", 4}));

// The backend cuts large pictures; the halves of the fixture must meet on the exact middle row.
TEST(BandedLoads, ALargePictureLandsWithItsEdgesOnTheSameRows) {
    std::string error;
    auto backend = SdlRenderBackend::CreateOffscreen({1024, 1024}, error);
    ASSERT_TRUE(backend) << error;
    const LoadedTexture loaded = backend->LoadSvg(std::string(RENDER_FIXTURES) + "/bands.svg", 1024, 1024);
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    backend->DrawQuad(Quad::FromRect(0.0f, 0.0f, 1024.0f, 1024.0f), loaded.texture, {}, Rgba::White(),
                      BlendMode::Alpha);
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(backend->ReadPixels(rgba, error)) << error;
    auto at = [&](int x, int y) { return &rgba[(static_cast<std::size_t>(y) * 1024 + x) * 4]; };
    for (int y : {0, 300, 511}) {
        EXPECT_EQ(at(700, y)[0], 255) << y;
        EXPECT_EQ(at(700, y)[2], 0) << y;
    }
    for (int y : {512, 800, 1023}) {
        EXPECT_EQ(at(700, y)[0], 0) << y;
        EXPECT_EQ(at(700, y)[2], 255) << y;
    }
}

}  // namespace
}  // namespace engine
