/*
 * Draws Image widgets into a test scene and reads single pixels back to check fills, sprites,
 * aspect fitting, draw order and group fading. Each test builds widgets, sets their fields, calls
 * Render and then samples points with PixelAt, so a changed field shows up only after another
 * Render. Plain images check the fill shape against tables of points. The sprite tests share a
 * fixture that writes a small SVG of coloured cells to a temporary file, so that a pixel's colour
 * tells which cell it came from.
 */
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <ostream>
#include <string>

#include "UiTestScene.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// The gauge under test: 400 x 400 canvas units around the canvas centre.
constexpr Vec2 gaugeCentre{540.0f, 960.0f};
constexpr float gaugeSize = 400.0f;

// A point of the gauge given in 0..1 of its width and height, from its lower-left corner.
Vec2 OnGauge(Vec2 fraction) {
    // The middle of the gauge is fraction 0.5, so {0.05, 0.95} gives 540 - 180 = 360 and 960 + 180
    // = 1140, near the top left corner. Fractions outside 0..1 are allowed and land outside the
    // gauge.
    return {gaugeCentre.x + (fraction.x - 0.5f) * gaugeSize, gaugeCentre.y + (fraction.y - 0.5f) * gaugeSize};
}

struct FillCase {
    // Becomes part of the test's name, so it must be unique within the table and hold only
    // letters, digits or underscores.
    const char* name;
    FillMethod method;
    float amount;
    // Both lists hold gauge fractions for OnGauge and may be empty. Keep the points off the fill's
    // edge, as the test compares exact values.
    std::vector<Vec2> covered;
    std::vector<Vec2> uncovered;
};

// GoogleTest finds this by argument type and prints the case's name in failures; it must stay in
// the same namespace as the type.
void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.name;
}

class ImageFillPixels : public UiTestScene, public ::testing::WithParamInterface<FillCase> {};

// An image without a sprite or a set colour draws solid white over black, so the green channel
// alone tells covered (255) from uncovered (0).
TEST_P(ImageFillPixels, FillAmountUncoversTheRightPart) {
    const FillCase& c = GetParam();
    Image& image = AddWidget("Gauge", gaugeCentre, {gaugeSize, gaugeSize}).AddComponent<Image>();
    image.type = ImageType::Filled;
    image.fillMethod = c.method;
    image.fillAmount = c.amount;
    Render();
    for (Vec2 point : c.covered) {
        EXPECT_EQ(PixelAt(OnGauge(point)).g, 255) << "covered at " << point.x << ", " << point.y;
    }
    for (Vec2 point : c.uncovered) {
        EXPECT_EQ(PixelAt(OnGauge(point)).g, 0) << "uncovered at " << point.x << ", " << point.y;
    }
    // Fraction 1.2 is x = 820, 80 units past the gauge's right edge at 740.
    EXPECT_EQ(PixelAt(OnGauge({1.2f, 0.5f})).g, 0) << "nothing outside the rectangle";
}

// Horizontal fill grows from the left: at 0.5 it ends at x = 540, between the points at 0.45 and
// 0.55. Radial fill grows clockwise from the top, so 0.5 covers the right half. An amount just
// below zero has to draw like an empty gauge.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageFillPixels,
    ::testing::Values(
        FillCase{"horizontalEmpty",
                 FillMethod::Horizontal,
                 0.0f,
                 {},
                 {{0.05f, 0.5f}, {0.5f, 0.5f}, {0.95f, 0.5f}}},
        FillCase{"horizontalHalf",
                 FillMethod::Horizontal,
                 0.5f,
                 {{0.05f, 0.1f}, {0.45f, 0.9f}},
                 {{0.55f, 0.5f}, {0.95f, 0.1f}}},
        FillCase{"horizontalFull", FillMethod::Horizontal, 1.0f, {{0.05f, 0.05f}, {0.95f, 0.95f}}, {}},
        FillCase{"horizontalBelowZero", FillMethod::Horizontal, -0.01f, {}, {{0.05f, 0.5f}}},
        FillCase{"radialEmpty", FillMethod::Radial360, 0.0f, {}, {{0.6f, 0.9f}, {0.4f, 0.9f}, {0.5f, 0.1f}}},
        FillCase{"radialHalf",
                 FillMethod::Radial360,
                 0.5f,
                 {{0.9f, 0.4f}, {0.6f, 0.1f}},
                 {{0.4f, 0.1f}, {0.1f, 0.6f}}},
        FillCase{
            "radialFull", FillMethod::Radial360, 1.0f, {{0.4f, 0.9f}, {0.1f, 0.1f}, {0.95f, 0.05f}}, {}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// A sprite of 8 x 8 cells, each of its own colour, to see which part of it lands where.
class CheckerSprite : public UiTestScene {
protected:
    static constexpr int cells = 8;

    void SetUp() override {
        UiTestScene::SetUp();
        // CTest runs test cases side by side in separate processes: one file each.
        path = (std::filesystem::temp_directory_path() / ("ui_checker_" + std::to_string(getpid()) + ".svg"))
                   .string();
        // The stream closes when SetUp returns, which flushes the whole picture to disk before a
        // test renders it.
        std::ofstream file(path);
        file << R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="0 0 80 80">)";
        for (int row = 0; row < cells; ++row) {
            for (int column = 0; column < cells; ++column) {
                // Red encodes the column and green the row, from 16 up to 16 + 7 * 32 = 240.
                // Neighbouring cells differ by 32, well over the tolerances used below, and the
                // constant blue of 200 marks any sprite pixel against the black background.
                file << "<rect x=\"" << column * 10 << "\" y=\"" << row * 10
                     << "\" width=\"10\" height=\"10\" fill=\"rgb(" << 16 + column * 32 << ","
                     << 16 + row * 32 << ",200)\"/>";
            }
        }
        file << "</svg>";
    }
    void TearDown() override {
        std::filesystem::remove(path);
        UiTestScene::TearDown();
    }

    Image& AddImage(Vec2 size) {
        Image& image = AddWidget("Picture", gaugeCentre, size).AddComponent<Image>();
        image.sprite = path;
        return image;
    }

    std::string path;
};

struct SweepCase {
    const char* name;
    FillMethod method;
    float amount;
};

void PrintTo(const SweepCase& c, std::ostream* out) {
    *out << c.name;
}

class FilledSprite : public CheckerSprite, public ::testing::WithParamInterface<SweepCase> {};

// Clockwise from twelve o'clock, in turns (0..1), of a point given in 0..1 of the gauge.
float TurnOf(Vec2 fraction) {
    // Passing x before y makes atan2 measure clockwise from straight up instead of anticlockwise
    // from the right. The point {1, 0.5} gives 0.25; {0, 0.5} gives -0.25, which the next line
    // wraps to 0.75.
    const float turn = std::atan2(fraction.x - 0.5f, fraction.y - 0.5f) / (2.0f * std::numbers::pi_v<float>);
    return turn < 0.0f ? turn + 1.0f : turn;
}

// A fill must cut the sprite off, not squeeze it into the covered part. The image is therefore
// drawn first at its default fill amount as the reference, then again at the case's amount, and
// compared point by point.
TEST_P(FilledSprite, UncoveredPartShowsTheSameSpritePixelsAsTheFullImage) {
    const SweepCase& c = GetParam();
    Image& image = AddImage({gaugeSize, gaugeSize});
    image.type = ImageType::Filled;
    image.fillMethod = c.method;
    Render();
    // This has to be a copy, since the second Render replaces the pixels.
    const std::vector<std::uint8_t> full = pixels;
    image.fillAmount = c.amount;
    Render();
    // Sample points sit at (i + 0.5) / 16, which is 12.5 units from the nearest edge of a 50 unit
    // cell, so blending between cells doesn't disturb the colours. None falls on the exact centre,
    // where the turn would be undefined.
    constexpr int samples = 16;
    int checked = 0;
    for (int row = 0; row < samples; ++row) {
        for (int column = 0; column < samples; ++column) {
            const Vec2 fraction{(static_cast<float>(column) + 0.5f) / samples,
                                (static_cast<float>(row) + 0.5f) / samples};
            // Horizontal fill sweeps x from 0 to 1, radial fill the turn; pixels on the sweep's
            // start or its edge are partly covered.
            const float swept = c.method == FillMethod::Horizontal ? fraction.x : TurnOf(fraction);
            const float fromEdge = std::abs(swept - c.amount);
            // A radial sweep starts and ends at twelve o'clock, so turns of 0.01 and 0.99 are both
            // 0.01 away from it. A horizontal sweep starts at the image's own edge, which no
            // sample touches; 1.0 switches the check off.
            const float fromStart = c.method == FillMethod::Horizontal ? 1.0f : std::min(swept, 1.0f - swept);
            if (fromEdge < 0.02f || fromStart < 0.02f) {
                continue;
            }
            const Pixel drawn = PixelAt(OnGauge(fraction));
            const Pixel expected = swept < c.amount ? PixelIn(full, OnGauge(fraction)) : Pixel{0, 0, 0};
            EXPECT_NEAR(drawn.r, expected.r, 8) << "at " << fraction.x << ", " << fraction.y;
            EXPECT_NEAR(drawn.g, expected.g, 8) << "at " << fraction.x << ", " << fraction.y;
            EXPECT_NEAR(drawn.b, expected.b, 8) << "at " << fraction.x << ", " << fraction.y;
            ++checked;
        }
    }
    // Guards against a test that passes because nearly everything was skipped. For the horizontal
    // 0.33 case only the column at 0.34375 is dropped, leaving 240 of 256 samples, above the limit
    // of 192.
    EXPECT_GT(checked, samples * samples * 3 / 4);
}

// The corners of the square lie at turns 0.125, 0.375, 0.625 and 0.875, and the quarters change at
// 0.25, 0.5 and 0.75. The radial amounts put the edge on both sides of each corner within its
// quarter, as the covered shape gains a vertex when passing one.
INSTANTIATE_TEST_SUITE_P(
    Table, FilledSprite,
    ::testing::Values(SweepCase{"horizontalThird", FillMethod::Horizontal, 0.33f},
                      SweepCase{"horizontalMost", FillMethod::Horizontal, 0.8f},
                      SweepCase{"radialTenth", FillMethod::Radial360, 0.1f},
                      SweepCase{"radialPastTopRightCorner", FillMethod::Radial360, 0.2f},
                      SweepCase{"radialIntoSecondQuarter", FillMethod::Radial360, 0.3f},
                      SweepCase{"radialPastBottomRightCorner", FillMethod::Radial360, 0.45f},
                      SweepCase{"radialIntoThirdQuarter", FillMethod::Radial360, 0.55f},
                      SweepCase{"radialPastBottomLeftCorner", FillMethod::Radial360, 0.7f},
                      SweepCase{"radialIntoLastQuarter", FillMethod::Radial360, 0.8f},
                      SweepCase{"radialPastTopLeftCorner", FillMethod::Radial360, 0.95f}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

// SVG rows run downwards while canvas y runs upwards, so a missing flip would swap the green
// values. Both points lie inside corner cells, since 0.05 is less than the cell size of 0.125.
TEST_F(CheckerSprite, SpriteCellsLandTheRightWayUp) {
    AddImage({gaugeSize, gaugeSize});
    Render();
    // The first row of the file is the top of the picture; its first column the left.
    const Pixel topLeft = PixelAt(OnGauge({0.05f, 0.95f}));
    const Pixel bottomRight = PixelAt(OnGauge({0.95f, 0.05f}));
    EXPECT_NEAR(topLeft.r, 16, 4);
    EXPECT_NEAR(topLeft.g, 16, 4);
    EXPECT_NEAR(bottomRight.r, 16 + 7 * 32, 4);
    EXPECT_NEAR(bottomRight.g, 16 + 7 * 32, 4);
}

// The square sprite fits as 400 x 400, spanning x from 340 to 740 inside a rectangle from 140 to
// 940. The point at x = 190 is thus in a side bar until preserveAspect is switched off, when the
// first column stretches over it.
TEST_F(CheckerSprite, PreserveAspectFitsTheSquareSpriteInsideAWideRectangle) {
    Image& image = AddImage({800.0f, 400.0f});
    image.preserveAspect = true;
    Render();
    // The centre is where four cells meet; blue is safe to compare there because the cells share
    // it.
    EXPECT_EQ(PixelAt({gaugeCentre.x, gaugeCentre.y}).b, 200) << "sprite in the middle";
    EXPECT_EQ(PixelAt({gaugeCentre.x - 350.0f, gaugeCentre.y}).b, 0) << "bars at the sides";
    EXPECT_NEAR(PixelAt({gaugeCentre.x - 190.0f, gaugeCentre.y + 190.0f}).r, 16, 4)
        << "its left column at the fit's edge";
    image.preserveAspect = false;
    Render();
    EXPECT_EQ(PixelAt({gaugeCentre.x - 350.0f, gaugeCentre.y}).b, 200) << "stretched across";
}

TEST_F(UiTestScene, MissingSpriteIsReportedOnceByNameAndDrawsNothing) {
    Image& image = AddWidget("Broken", gaugeCentre, {100.0f, 100.0f}).AddComponent<Image>();
    image.sprite = "/nonexistent/icon.svg";
    // Capturing starts after the path is set, so the one expected line has to come from the two
    // renders, and the second must not repeat it.
    LogCapture log;
    Render();
    Render();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].isError);
    EXPECT_NE(log.Lines()[0].text.find("/nonexistent/icon.svg"), std::string::npos);
    EXPECT_EQ(PixelAt(gaugeCentre).r, 0);
}

TEST_F(UiTestScene, ChildrenDrawOverParentsAndInactiveObjectsAreSkipped) {
    Image& backdrop = AddWidget("Backdrop", gaugeCentre, {400.0f, 400.0f}).AddComponent<Image>();
    backdrop.color = {1.0f, 0.0f, 0.0f, 1.0f};
    SceneObject& badgeObject = AddWidget("Badge", {200.0f, 200.0f}, {100.0f, 100.0f}, &backdrop.gameObject());
    badgeObject.AddComponent<Image>().color = {0.0f, 0.0f, 1.0f, 1.0f};
    // The badge's position counts from the lower left corner of its parent, which is at 340, 760.
    // It ends up in the backdrop's middle, where blue shows the badge, red the backdrop alone and
    // black neither.
    const Vec2 badgeOnCanvas{340.0f + 200.0f, 760.0f + 200.0f};
    Render();
    EXPECT_EQ(PixelAt(badgeOnCanvas).b, 255);
    EXPECT_EQ(PixelAt(badgeOnCanvas).r, 0);
    badgeObject.SetActive(false);
    Render();
    EXPECT_EQ(PixelAt(badgeOnCanvas).r, 255);
    backdrop.gameObject().SetActive(false);
    Render();
    EXPECT_EQ(PixelAt(badgeOnCanvas).r, 0);
}

TEST_F(UiTestScene, CanvasGroupAlphaFadesTheWholeSubtree) {
    SceneObject& panel = AddWidget("Panel", gaugeCentre, {400.0f, 400.0f});
    panel.AddComponent<Image>();
    AddWidget("Inner", {200.0f, 200.0f}, {100.0f, 100.0f}, &panel).AddComponent<Image>();
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    Render();
    // This point is on the panel but outside the inner image, which spans x from 490 to 590. White
    // at alpha 0.5 over black gives about 128.
    EXPECT_NEAR(PixelAt({gaugeCentre.x + 150.0f, gaugeCentre.y}).r, 128, 2);
    // The inner image blends over the faded panel: half of white over half-white.
    EXPECT_NEAR(PixelAt(gaugeCentre).r, 191, 3);
}

}  // namespace
}  // namespace engine
