/*
 * Tests how opaque quads save the drawing of what lies beneath them. It goes from parts to whole:
 * OpaqueArea finds the solid rectangle of a picture, Occluders collects such rectangles and
 * answers whether they cover or can trim another, and SdlRenderBackend uses this to drop or cut
 * down quads. The backend tests draw a lower quad first and a covering one after it, then compare
 * both the count of hidden quads and the pixels. The counters are read after ReadPixels, when the
 * draws of the frame are known.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "OffscreenFrame.h"
#include "engine/render/Occluders.h"
#include "engine/render/OpaqueArea.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine::test {
namespace {

// A picture drawn as text rows: '#' opaque, '+' half see-through, '.' clear.
std::vector<std::uint8_t> Picture(const std::vector<std::string>& rows) {
    // Every pixel is white, even a clear one, so only alpha tells them apart. Rows must be equally
    // long, since the caller takes the width from the first.
    std::vector<std::uint8_t> rgba;
    for (const std::string& row : rows) {
        for (char pixel : row) {
            const std::uint8_t alpha = pixel == '#' ? 255 : pixel == '+' ? 128 : 0;
            rgba.insert(rgba.end(), {255, 255, 255, alpha});
        }
    }
    return rgba;
}

struct OpaqueCase {
    const char* name;
    std::vector<std::string> rows;
    // Empty when the picture offers no rectangle to use.
    std::optional<PixelRect> expected;
};

// GoogleTest finds this through the type's namespace and prints the name in place of the raw bytes
// of the case.
void PrintTo(const OpaqueCase& c, std::ostream* out) {
    *out << c.name;
}

class OpaqueAreas : public ::testing::TestWithParam<OpaqueCase> {};

TEST_P(OpaqueAreas, AreTheSolidRectangleInsideTheSoftEdges) {
    const OpaqueCase& c = GetParam();
    const std::vector<std::uint8_t> rgba = Picture(c.rows);
    const int width = static_cast<int>(c.rows.front().size());
    // The last argument is the length of a row in bytes; the rows are packed without padding.
    const auto found = OpaqueArea::Find(rgba.data(), width, static_cast<int>(c.rows.size()), width * 4);
    EXPECT_EQ(found, c.expected);
}

// In SoftEdges the solid columns 1 to 3 of rows 1 and 2 give {1, 1, 3, 2}. One soft corner costs
// the whole top row, not just the corner pixel. A hole gives no rectangle at all, although solid
// rows lie above and below it.
INSTANTIATE_TEST_SUITE_P(
    Pictures, OpaqueAreas,
    ::testing::Values(OpaqueCase{"Solid", {"###", "###"}, PixelRect{0, 0, 3, 2}},
                      OpaqueCase{"SoftEdges", {"+++++", "+###+", "+###.", "+++++"}, PixelRect{1, 1, 3, 2}},
                      OpaqueCase{"OneSoftCorner", {"+###", "####", "####"}, PixelRect{0, 1, 4, 2}},
                      OpaqueCase{"HoleInside", {"#####", "##.##", "#####"}, std::nullopt},
                      OpaqueCase{"Clear", {"...", "..."}, std::nullopt}));

TEST(Occluders, CoverOnlyWhatLiesWhollyInsideAndKeepTheLargest) {
    Occluders occluders;
    occluders.Add({0, 0, 100, 100});
    EXPECT_TRUE(occluders.Cover({10, 10, 20, 20}));
    EXPECT_TRUE(occluders.Cover({0, 0, 100, 100}));
    // Its right edge is at 90 + 20 = 110, past 100, although its height fits.
    EXPECT_FALSE(occluders.Cover({90, 90, 20, 5})) << "sticks out";
    // With the large rectangle this makes one more than Occluders::kept, so something has to give
    // way. The small ones start at x 200, clear of the rectangle asked about, and cannot cover it
    // themselves.
    for (int small = 0; small < Occluders::kept; ++small) {
        occluders.Add({200 + small * 10, 0, 5, 5});
    }
    EXPECT_TRUE(occluders.Cover({10, 10, 20, 20})) << "the large one is kept over the small ones";
    occluders.Add({0, 0, 0, 50});
    occluders.Clear();
    EXPECT_FALSE(occluders.Cover({10, 10, 20, 20}));
}

// What lies under an opaque quad drawn later is left out, and the frame is the one it would have
// been; anything that shows through or beside it is drawn.
struct HidingCase {
    const char* name;
    // An alpha below 1 makes even the opaque part of the upper picture see-through, so it can hide
    // nothing.
    Rgba overTint;
    PixelRect under;
    // Applies to the lower quad only.
    std::optional<PixelRect> clip;
    bool hidden;
};

void PrintTo(const HidingCase& c, std::ostream* out) {
    *out << c.name;
}

class HiddenQuads : public OffscreenFrame, public ::testing::WithParamInterface<HidingCase> {};

TEST_P(HiddenQuads, AreLeftOutOnlyWhenNothingOfThemShows) {
    const HidingCase& c = GetParam();
    // A picture opaque but for a soft one-pixel rim, drawn over most of the frame.
    std::vector<std::string> rows(130, "+" + std::string(128, '#') + "+");
    // Replaces the first and last rows, so the rim runs round all four sides.
    rows.front() = rows.back() = std::string(130, '+');
    const TextureId over = backend->CreateTexture(130, 130, Picture(rows));
    backend->Clear(Rgba::Black());
    const long long hiddenBefore = backend->hiddenQuadCount();
    backend->SetClipRect(c.clip);
    backend->FillRect(static_cast<float>(c.under.x), static_cast<float>(c.under.y),
                      static_cast<float>(c.under.width), static_cast<float>(c.under.height),
                      Rgba{1.0f, 0.0f, 0.0f, 1.0f});
    // Lifted before the upper quad is drawn; otherwise the clip would cut the covering quad as
    // well.
    backend->SetClipRect(std::nullopt);
    backend->DrawQuad(Quad::FromRect(0, 0, 90, 120), over, {}, c.overTint, BlendMode::Alpha);
    std::string error;
    ASSERT_TRUE(backend->ReadPixels(frame, error)) << error;
    // Whether the lower quad is hidden depends on a quad drawn after it, so the count is compared
    // only once the frame has been read.
    EXPECT_EQ(backend->hiddenQuadCount() - hiddenBefore, c.hidden ? 1 : 0);
    // The middle of the lower quad: white over it when the upper quad is opaque, never red.
    const Pixel middle = At(c.under.x + c.under.width / 2, height - 1 - (c.under.y + c.under.height / 2));
    if (c.overTint.a >= 1.0f) {
        EXPECT_TRUE(middle.Near(255, 255, 255, 0)) << middle;
    } else {
        // Half-transparent white over red gives about 255, 128, 128, so red leads by far more than
        // 40.
        EXPECT_GT(middle.r, middle.g + 40) << "the red shows through " << middle;
    }
}

// The 130 pixel picture is drawn 90 by 120, which puts its opaque part at about x 0.7 to 89.3 and
// y 0.9 to 119.1. A quad starting at x 0 therefore reaches the rim, and one from y 90 to 130
// sticks out below. The clipped quad would end at y 160, but the clip stops it at 100, inside the
// opaque part.
INSTANTIATE_TEST_SUITE_P(
    Draws, HiddenQuads,
    ::testing::Values(
        HidingCase{"Inside", Rgba::White(), {20, 20, 40, 40}, std::nullopt, true},
        HidingCase{"UnderTheSoftRim", Rgba::White(), {0, 20, 40, 40}, std::nullopt, false},
        HidingCase{"PastTheOpaquePart", Rgba::White(), {20, 90, 40, 40}, std::nullopt, false},
        HidingCase{"SeenThrough", Rgba{1.0f, 1.0f, 1.0f, 0.5f}, {20, 20, 40, 40}, std::nullopt, false},
        HidingCase{
            "ClippedToTheCoveredPart", Rgba::White(), {20, 20, 40, 140}, PixelRect{0, 0, 90, 100}, true}));

struct TrimCase {
    const char* name;
    std::vector<PixelRect> opaque;
    PixelRect rect;
    bool trimmed;
    // What remains of rect afterwards; the same as rect when nothing is trimmed.
    PixelRect left;
};

void PrintTo(const TrimCase& c, std::ostream* out) {
    *out << c.name;
}

class Trims : public ::testing::TestWithParam<TrimCase> {};

TEST_P(Trims, CutOnlySidesCoveredAcrossTheWholeRectangle) {
    const TrimCase& c = GetParam();
    Occluders occluders;
    for (const PixelRect& rect : c.opaque) {
        occluders.Add(rect);
    }
    // Trim shortens its argument in place, so it works on a copy of the constant case.
    PixelRect rect = c.rect;
    EXPECT_EQ(occluders.Trim(rect), c.trimmed);
    EXPECT_EQ(rect, c.left);
}

// In the seam case the first strip moves the top from 0 to 48 and the second pulls the bottom up
// to 52, leaving 4 rows. A strip narrower than the rectangle, or one across its middle, cuts
// nothing, since the rest would not be a single rectangle. When the strips cover everything the
// height falls to 0 and the answer is still true.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, Trims,
    ::testing::Values(
        TrimCase{"TopAndBottomLeaveTheSeam",
                 {{0, 0, 100, 48}, {0, 52, 100, 48}},
                 {10, 0, 80, 100},
                 true,
                 {10, 48, 80, 4}},
        TrimCase{"LeftSide", {{0, 0, 30, 100}}, {10, 10, 50, 50}, true, {30, 10, 30, 50}},
        TrimCase{"NarrowerThanTheRectangle", {{20, 0, 30, 100}}, {10, 10, 50, 50}, false, {10, 10, 50, 50}},
        TrimCase{"InTheMiddleOnly", {{0, 40, 100, 10}}, {10, 10, 50, 50}, false, {10, 10, 50, 50}},
        TrimCase{
            "NothingLeft", {{0, 0, 100, 50}, {0, 50, 100, 50}}, {0, 0, 100, 100}, true, {0, 100, 100, 0}}));

// A backdrop under two opaque strips keeps only the rows of the seam between them.
TEST_F(OffscreenFrame, APartlyHiddenBackdropStillShowsBetweenTheStrips) {
    std::vector<std::uint8_t> white(130 * 130 * 4, 255);
    const TextureId strip = backend->CreateTexture(130, 130, white);
    backend->Clear(Rgba::Black());
    const long long hiddenBefore = backend->hiddenQuadCount();
    backend->FillRect(0.0f, 0.0f, 90.0f, 160.0f, Rgba{0.0f, 0.0f, 1.0f, 1.0f});
    // The strips cover y -10 to 70 and 90 to 170, so the blue backdrop is left with rows 70 to 89.
    // Row 80 is sampled in that seam, and rows 30 and 120 under the strips.
    backend->DrawQuad(Quad::FromRect(0, -10, 90, 80), strip, {}, Rgba::White(), BlendMode::Alpha);
    backend->DrawQuad(Quad::FromRect(0, 90, 90, 80), strip, {}, Rgba::White(), BlendMode::Alpha);
    std::string error;
    ASSERT_TRUE(backend->ReadPixels(frame, error)) << error;
    EXPECT_EQ(backend->hiddenQuadCount(), hiddenBefore) << "cut down, not left out";
    EXPECT_TRUE(At(45, height - 1 - 80).Near(0, 0, 255, 0)) << At(45, height - 1 - 80);
    EXPECT_TRUE(At(45, height - 1 - 30).Near(255, 255, 255, 0)) << At(45, height - 1 - 30);
    EXPECT_TRUE(At(45, height - 1 - 120).Near(255, 255, 255, 0)) << At(45, height - 1 - 120);
}

TEST_F(OffscreenFrame, QuadsOutsideTheFrameOrTheirClipAreNotDrawn) {
    backend->Clear(Rgba::Black());
    const long long before = backend->geometryCallCount();
    // Spans x -50 to -10, wholly left of the frame. The second quad starts at 50, 50, inside the
    // frame but beyond the 10 by 10 clip.
    backend->FillRect(-50.0f, 10.0f, 40.0f, 40.0f, Rgba::White());
    backend->SetClipRect(PixelRect{0, 0, 10, 10});
    backend->FillRect(50.0f, 50.0f, 10.0f, 10.0f, Rgba::White());
    std::string error;
    ASSERT_TRUE(backend->ReadPixels(frame, error)) << error;
    EXPECT_EQ(backend->geometryCallCount(), before);
}

}  // namespace
}  // namespace engine::test
