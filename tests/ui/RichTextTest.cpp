/*
 * Checks how label text is split into runs of one style each, with separate runs for line breaks.
 * Most cases are table rows that feed a string to the tag parser or to the plain line splitter and
 * compare the resulting runs field by field. The remaining tests cover how a label's own colour
 * and weight combine with tags, and which colour strings are accepted. Expected runs are built by
 * small helpers, so that a row reads like the text it describes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

using engine::Rgba;
using engine::RichText;
using engine::TextRun;

namespace {

constexpr Rgba white = Rgba::White();
constexpr Rgba red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Rgba yellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr Rgba orange{1.0f, 165.0f / 255.0f, 0.0f, 1.0f};

// The helpers fill TextRun by position: text, bold, colour, line break. A change to the order of
// its members has to be carried over here.
TextRun Plain(std::string text, Rgba color = white) {
    return {std::move(text), false, color, false};
}
TextRun Bold(std::string text, Rgba color = white) {
    return {std::move(text), true, color, false};
}
// A break has no text but still carries the style in force where it occurs, and ExpectRuns
// compares that style too.
TextRun Break(bool bold = false, Rgba color = white) {
    return {"", bold, color, true};
}

std::vector<TextRun> Parsed(std::string_view text, Rgba color = white, bool bold = false) {
    std::vector<TextRun> runs;
    RichText::Parse(text, color, bold, runs);
    return runs;
}

// A label parses into the runs its previous text left; these are longer and styled otherwise.
std::vector<TextRun> LeftOver() {
    // This gives six runs, more than any table row expects, so a parser that only overwrote the
    // front of the vector would fail on the count.
    return Parsed("<b>left</b> over<br><color=red>from an\nearlier text</color>");
}

void ExpectRuns(const std::vector<TextRun>& runs, const std::vector<TextRun>& expected) {
    // Stops this helper before the loop could index past the shorter vector. It doesn't stop the
    // calling test.
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].text) << "run " << i;
        EXPECT_EQ(runs[i].bold, expected[i].bold) << "run " << i;
        EXPECT_EQ(runs[i].lineBreak, expected[i].lineBreak) << "run " << i;
        // Colour channels come from divisions such as 165 / 255, so they are compared with a small
        // tolerance.
        EXPECT_NEAR(runs[i].color.r, expected[i].color.r, 1e-6f) << "run " << i;
        EXPECT_NEAR(runs[i].color.g, expected[i].color.g, 1e-6f) << "run " << i;
        EXPECT_NEAR(runs[i].color.b, expected[i].color.b, 1e-6f) << "run " << i;
        EXPECT_NEAR(runs[i].color.a, expected[i].color.a, 1e-6f) << "run " << i;
    }
}

struct ParseCase {
    const char* name;
    std::string text;
    std::vector<TextRun> expected;
    // Off for labels without rich text, which only split at line breaks.
    bool readTags = true;
};

void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    const ParseCase& c = GetParam();
    std::vector<TextRun> runs = LeftOver();
    // Both functions get the same used vector and have to replace its contents, even for empty
    // text, where no run may remain.
    if (c.readTags) {
        RichText::Parse(c.text, white, false, runs);
    } else {
        RichText::SplitLines(c.text, white, false, runs);
    }
    ExpectRuns(runs, c.expected);
}

// Closing a tag returns to the style outside it, so in the nested colour row "w" is yellow again
// after the red "z". A tag that can't be read stays as text and joins its neighbours: "a</b>c" is
// one run, and after a bad colour the closing tag is text as well. Neighbouring runs of equal
// style merge, hence "ab". An unclosed tag applies to the end. Without tags only newlines split:
// two in a row give two breaks with no empty run between them, and a trailing one ends the list
// with a break.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    ::testing::Values(
        ParseCase{"plain", "LEVEL 3", {Plain("LEVEL 3")}}, ParseCase{"empty", "", {}},
        ParseCase{"boldInside", "a<b>b</b>c", {Plain("a"), Bold("b"), Plain("c")}},
        ParseCase{"nestedBoldAndColour", "<b><color=red>Game Over</color></b>", {Bold("Game Over", red)}},
        ParseCase{"colourInsideBoldInsideColour",
                  "<color=yellow>x<b>y<color=red>z</color>w</b></color>v",
                  {Plain("x", yellow), Bold("y", yellow), Bold("z", red), Bold("w", yellow), Plain("v")}},
        ParseCase{"hexColour", "<color=#FF0000>r</color>", {Plain("r", red)}},
        ParseCase{"hexColourWithAlpha",
                  "<color=#00ff0080>g</color>",
                  {Plain("g", Rgba{0.0f, 1.0f, 0.0f, 128.0f / 255.0f})}},
        ParseCase{"quotedColourAndUpperCaseTags",
                  "<COLOR=\"Orange\">o</Color><B>b</B>",
                  {Plain("o", orange), Bold("b")}},
        ParseCase{"lineBreakTag", "Sedang<br>Memuat...", {Plain("Sedang"), Break(), Plain("Memuat...")}},
        ParseCase{"newlineCharacter", "a\nb", {Plain("a"), Break(), Plain("b")}},
        ParseCase{"breakKeepsStyle", "<b>a<br>b</b>", {Bold("a"), Break(true), Bold("b")}},
        ParseCase{"unknownTagStaysText", "<i>x</i>", {Plain("<i>x</i>")}},
        ParseCase{"sizeTagStaysText", "<size=20>x</size>", {Plain("<size=20>x</size>")}},
        ParseCase{"badColourStaysText", "<color=banana>x</color>", {Plain("<color=banana>x</color>")}},
        ParseCase{"shortHexStaysText", "<color=#f00>x</color>", {Plain("<color=#f00>x</color>")}},
        ParseCase{"closingWithoutOpeningStaysText", "a</b>c", {Plain("a</b>c")}},
        ParseCase{"unclosedTagStylesTheRest", "a<b>bc", {Plain("a"), Bold("bc")}},
        ParseCase{"unclosedColourStylesTheRest", "<color=red>abc", {Plain("abc", red)}},
        ParseCase{"lessThanAlone", "1 < 2 > 0", {Plain("1 < 2 > 0")}},
        ParseCase{"unterminatedTag", "x<b", {Plain("x<b")}},
        ParseCase{"tagInsideBrokenTag", "<<b>x</b>", {Plain("<"), Bold("x")}},
        ParseCase{"emptyStyledRunsMerge", "<b>a</b><b>b</b>", {Bold("ab")}},
        ParseCase{"untaggedEmpty", "", {}, false},
        ParseCase{"untaggedKeepsTags", "a<b>b</b><br>c", {Plain("a<b>b</b><br>c")}, false},
        ParseCase{"untaggedNewlines", "a\n\nb<\n", {Plain("a"), Break(), Break(), Plain("b<"), Break()}, false},
        ParseCase{"untaggedNewlineAlone", "\n", {Break()}, false}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// The tag replaces red, green and blue, but the label's alpha still applies: opaque red in a label
// at 0.5 comes out at 0.5. Without that, coloured words would stay solid while the label fades.
TEST(RichTextColour, TagColourFadesWithTheLabel) {
    const std::vector<TextRun> runs = Parsed("a<color=red>b</color>", Rgba{0.2f, 0.4f, 0.6f, 0.5f});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, (Rgba{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(runs[1].color, (Rgba{1.0f, 0.0f, 0.0f, 0.5f}));
}

// The closing tag returns to the label's own weight, not to regular. Both letters then share one
// style and merge into a single run.
TEST(RichTextColour, BoldLabelStaysBoldAfterClosingTag) {
    const std::vector<TextRun> runs = Parsed("<b>a</b>b", white, true);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].text, "ab");
}

// Hex digits work in either case, and six digits mean full alpha. The rejected strings have too
// few digits, letters beyond f, nothing at all, or a known name with more text behind it.
TEST(RichTextColour, NamesAndHexValues) {
    EXPECT_EQ(RichText::ParseColor("red"), red);
    EXPECT_EQ(RichText::ParseColor("#ffff00"), yellow);
    EXPECT_EQ(RichText::ParseColor("#FFFF00FF"), yellow);
    EXPECT_FALSE(RichText::ParseColor("#ffff0"));
    EXPECT_FALSE(RichText::ParseColor("#gggggg"));
    EXPECT_FALSE(RichText::ParseColor(""));
    EXPECT_FALSE(RichText::ParseColor("reddish"));
}

}  // namespace
