/*
 * Checks text from bytes to quads: decoding UTF-8, measuring and drawing lines, and the cache that
 * hands out fonts by face and size. NullRenderBackend stands in for a screen, so the tests read
 * the recorded quads and texture counts instead of pixels. Fonts are obtained from the backend's
 * own cache and used through plain pointers, with null for a font that cannot be opened.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/render/FontCache.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

struct Utf8Case {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::string text;
    std::vector<char32_t> expected;
};

class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, GivesCodePointsAndReplacesMalformedBytes) {
    std::vector<char32_t> decoded;
    const std::string& text = GetParam().text;
    // The loop has no step of its own: NextCodepoint moves index past what it has read. It must
    // advance on malformed bytes as well, or the loop would never end.
    for (std::size_t index = 0; index < text.size();) {
        decoded.push_back(NextCodepoint(text, index));
    }
    EXPECT_EQ(decoded, GetParam().expected);
}

// C3 A9 gives (3 << 6) + 0x29 = 0xE9. Malformed input yields one U+FFFD for each bad byte, so the
// cut-off E2 82 gives two. The lone 80 is written as a separate literal because the following a
// would otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(Table, Utf8Decoding,
                         ::testing::Values(Utf8Case{"Ascii", "Rp.5", {'R', 'p', '.', '5'}},
                                           Utf8Case{"TwoBytes", "\xC3\xA9", {0xE9}},
                                           Utf8Case{"ThreeBytes", "\xE2\x82\xAC", {0x20AC}},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", {0x1F600}},
                                           Utf8Case{"LoneContinuation",
                                                    "\x80"
                                                    "a",
                                                    {0xFFFD, 'a'}},
                                           Utf8Case{"CutShort", "a\xE2\x82", {'a', 0xFFFD, 0xFFFD}},
                                           Utf8Case{"OverlongLead", "\xC0\xAF", {0xFFFD, 0xFFFD}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Font, MeasuresAndDrawsOneQuadPerVisibleCharacter) {
    NullRenderBackend backend;
    Font* font = backend.fonts().Get(FontFace::Regular, 40);
    ASSERT_NE(font, nullptr);
    const float one = font->MeasureLine("8");
    EXPECT_GT(one, 10.0f);
    EXPECT_NEAR(font->MeasureLine("888"), one * 3.0f, 1.0f);
    backend.Clear(Rgba::Black());
    font->DrawLine("8 8", {100.0f, 50.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, Rgba::White());
    // Fatal on a mismatch, because the next line indexes the frame.
    ASSERT_EQ(backend.currentFrame().size(), 2u) << "the space has no ink";
    const Quad& first = backend.currentFrame()[0].quad;
    EXPECT_GE(first.corners[0].x, 100.0f);
    EXPECT_GE(first.corners[0].y, 50.0f);
    // Corner 2 is the one opposite corner 0. The point passed to DrawLine is the top left of the
    // line, so the ink has to stay between y 50 and 50 plus the line height.
    EXPECT_LE(first.corners[2].y, 50.0f + static_cast<float>(font->lineHeight()));
}

TEST(Font, AxesScaleAndTurnTheLine) {
    NullRenderBackend backend;
    Font* font = backend.fonts().Get(FontFace::Bold, 20);
    ASSERT_NE(font, nullptr);
    backend.Clear(Rgba::Black());
    // Turned a quarter: the line runs down the frame.
    font->DrawLine("II", {0.0f, 0.0f}, {0.0f, 2.0f}, {-2.0f, 0.0f}, Rgba::White());
    ASSERT_EQ(backend.currentFrame().size(), 2u);
    // The text axis points down at double scale, so the second letter sits lower, while its x
    // stays that of the first because the advance has no sideways part.
    EXPECT_GT(backend.currentFrame()[1].quad.corners[0].y,
              backend.currentFrame()[0].quad.corners[0].y + 5.0f);
    EXPECT_NEAR(backend.currentFrame()[1].quad.corners[0].x, backend.currentFrame()[0].quad.corners[0].x,
                1e-3f);
}

TEST(Font, NumbersAreReadyOnOpeningOtherGlyphsAreRasterisedOnceAndFontsShared) {
    NullRenderBackend backend;
    Font* font = backend.fonts().Get(FontFace::Regular, 30);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(backend.fonts().Get(FontFace::Regular, 30), font);
    EXPECT_NE(backend.fonts().Get(FontFace::Bold, 30), font);
    // The ten digits and the eight signs of numbers.
    EXPECT_EQ(font->textureCount(), 18);
    // Taken after the fonts are open, so the difference leaves out the textures made on opening.
    const int before = backend.liveTextureCount();
    for (int frame = 0; frame < 5; ++frame) {
        // Measuring alone is enough to rasterise a glyph; nothing is drawn here. The point and the
        // digits are among the 18 already made.
        font->MeasureLine("Rp.1.250 Jt \xC3\xA9");
    }
    // R p J t and the accented e are new, each made once; the space has no ink.
    EXPECT_EQ(font->textureCount(), 23);
    EXPECT_EQ(backend.liveTextureCount(), before + 5);
    // Only K is new here, which takes the count from 23 to 24.
    font->WarmUp("Rp JtK");
    EXPECT_EQ(font->textureCount(), 24);
}

TEST(FontCache, AMissingFontFileIsNamedOnceAndGivesNoFont) {
    NullRenderBackend backend;
    LogCapture log;
    backend.fonts().SetFaceFile(FontFace::Bold, "/nowhere/Bold.ttf");
    EXPECT_NE(backend.fonts().Check().find("/nowhere/Bold.ttf"), std::string::npos);
    EXPECT_EQ(backend.fonts().Get(FontFace::Bold, 20), nullptr);
    // Another size of the same face fails as well but adds no second log line: the check and both
    // requests leave just one.
    EXPECT_EQ(backend.fonts().Get(FontFace::Bold, 24), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("/nowhere/Bold.ttf"), std::string::npos);
    EXPECT_NE(backend.fonts().Get(FontFace::Regular, 20), nullptr);
}

}  // namespace
}  // namespace engine
