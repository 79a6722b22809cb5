/*
 * Checks text drawing by rendering labels offscreen and measuring the bright pixels they leave,
 * with no reference images. A test adds a label, draws a frame, then compares pixel counts,
 * horizontal bounds, line counts and layout counts, often before and after changing the same
 * label. Pixels are those kept by the last Render(), so a changed label must be drawn again before
 * its ink is measured. The parameterized part cuts the label's rectangle into nine cells and
 * expects ink in one of them.
 */
#include "UiTestScene.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The middle of the 1080 by 1920 canvas (270 by 480 output pixels at four units each).
constexpr Vec2 labelCentre{540.0f, 960.0f};
constexpr Vec2 labelSize{800.0f, 400.0f};

// Counts inked pixels of a canvas region, sampling every output pixel inside it.
struct Ink {
    int count = 0;
    int reddish = 0;
    // With no ink these stay at 1e9 and -1e9, so bounds checks on them pass for an empty frame.
    float lowestX = 1e9f;
    float highestX = -1e9f;
};

class TextDrawing : public UiTestScene {
protected:
    Text& AddLabel(const std::string& content, Vec2 size = labelSize) {
        Text& text = AddWidget("Label", labelCentre, size).AddComponent<Text>();
        text.text = content;
        text.fontSize = 80.0f;
        return text;
    }

    // Samples sit half a pixel in, at 2, 6, 10 and so on, because PixelIn truncates and flips y: y
    // = 2 reads row 479, while y = 0 would read row 480, past the last one.
    Ink InkIn(Vec2 low, Vec2 high) const {
        Ink ink;
        for (float y = low.y + unitsPerPixel / 2; y < high.y; y += unitsPerPixel) {
            for (float x = low.x + unitsPerPixel / 2; x < high.x; x += unitsPerPixel) {
                const Pixel pixel = PixelAt({x, y});
                // Ink is told by brightness, so the text must be lighter than what lies behind it.
                if (pixel.r + pixel.g + pixel.b > 150) {
                    ++ink.count;
                    ink.reddish += pixel.r > 150 && pixel.g < 80 ? 1 : 0;
                    ink.lowestX = std::min(ink.lowestX, x);
                    ink.highestX = std::max(ink.highestX, x);
                }
            }
        }
        return ink;
    }

    Ink InkOnCanvas() const { return InkIn({0.0f, 0.0f}, Canvas::defaultReferenceSize); }
};

TEST_F(TextDrawing, DrawsInkOnlyInsideItsRectangleAndLaysOutOnlyOnChange) {
    Text& text = AddLabel("LEVEL 3");
    Render();
    const Ink first = InkOnCanvas();
    EXPECT_GT(first.count, 100);
    // Equal counts mean no ink outside. The rectangle starts at (140, 760), both multiples of 4,
    // so both scans sample the same pixels.
    EXPECT_EQ(first.count, InkIn(labelCentre - labelSize / 2, labelCentre + labelSize / 2).count);
    EXPECT_EQ(text.layoutCount(), 1);

    Render();
    Render();
    EXPECT_EQ(text.layoutCount(), 1) << "an unchanged label is only drawn";
    EXPECT_EQ(InkOnCanvas().count, first.count);

    text.text = "LEVEL MAX";
    Render();
    EXPECT_EQ(text.layoutCount(), 2);
    EXPECT_GT(InkOnCanvas().count, first.count);

    // A colour change counts as a layout change too.
    text.color = {1.0f, 0.0f, 0.0f, 1.0f};
    Render();
    EXPECT_EQ(text.layoutCount(), 3);
    EXPECT_GT(InkOnCanvas().reddish, 100);
}

TEST_F(TextDrawing, ShorterTextAfterALongerOneDrawsAsIfItCameFirst) {
    Text& text = AddLabel("Rp. 120");
    text.alignment = TextAnchor::MiddleCenter;
    Render();
    const TextLayout::Extent first = text.extent();
    const Ink firstInk = InkOnCanvas();

    text.text = "Meningkatkan <b>Kecepatan</b> Gerak<br><color=red>Player Ke Level 2</color>";
    Render();
    // Without more lines here, the return to the short text would prove nothing about leftovers.
    ASSERT_GT(text.extent().lineCount, first.lineCount);

    text.text = "Rp. 120";
    Render();
    EXPECT_EQ(text.extent().lineCount, first.lineCount);
    EXPECT_EQ(text.extent().size, first.size);
    const Ink ink = InkOnCanvas();
    EXPECT_EQ(ink.count, firstInk.count);
    EXPECT_EQ(ink.reddish, 0);
    EXPECT_EQ(ink.lowestX, firstInk.lowestX);
    EXPECT_EQ(ink.highestX, firstInk.highestX);
}

TEST_F(TextDrawing, ColourTagPaintsOnlyItsPart) {
    AddLabel("AAAA<color=red>BBBB</color>").alignment = TextAnchor::MiddleCenter;
    Render();
    // The 40 units around the centre are skipped, since As and Bs of unequal width move the colour
    // boundary off it.
    const Ink left =
        InkIn(labelCentre - labelSize / 2, {labelCentre.x - 20.0f, labelCentre.y + labelSize.y / 2});
    const Ink right =
        InkIn({labelCentre.x + 20.0f, labelCentre.y - labelSize.y / 2}, labelCentre + labelSize / 2);
    EXPECT_GT(left.count, 50);
    EXPECT_EQ(left.reddish, 0);
    EXPECT_GT(right.reddish, 50);
}

TEST_F(TextDrawing, BoldTagDrawsHeavierStrokes) {
    Text& text = AddLabel("Kecepatan");
    Render();
    const int regular = InkOnCanvas().count;
    text.text = "<b>Kecepatan</b>";
    Render();
    // At least a tenth more ink, in integers: 205 regular pixels give a limit of 225.
    EXPECT_GT(InkOnCanvas().count, regular * 11 / 10);
}

TEST_F(TextDrawing, LongTextWrapsIntoItsWidthAndBreakTagStartsALine) {
    Text& text = AddLabel("Meningkatkan Kecepatan Gerak Player Ke Level 2", {500.0f, 800.0f});
    Render();
    EXPECT_GE(text.extent().lineCount, 3);
    EXPECT_LE(text.extent().size.x, 500.0f);
    const Ink ink = InkOnCanvas();
    EXPECT_GE(ink.lowestX, labelCentre.x - 250.0f);
    EXPECT_LE(ink.highestX, labelCentre.x + 250.0f);

    text.wordWrap = false;
    Render();
    EXPECT_EQ(text.extent().lineCount, 1);
    EXPECT_GT(text.extent().size.x, 500.0f);

    // Wrapping is still off, so the second line can come from the tag alone.
    text.text = "Sedang<br>Memuat...";
    Render();
    EXPECT_EQ(text.extent().lineCount, 2);
}

struct AlignCase {
    const char* name;
    TextAnchor alignment;
    // Where the ink should be: 0 = left/bottom third of the rectangle, 1 = middle, 2 = right/top.
    int column;
    int row;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages.
void PrintTo(const AlignCase& c, std::ostream* out) {
    *out << c.name;
}

class TextAlignment : public TextDrawing, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PlacesTheBlockInItsCornerOrCentre) {
    const AlignCase& c = GetParam();
    Text& text = AddLabel("Rp.");
    text.fontSize = 60.0f;
    text.alignment = c.alignment;
    Render();
    const Vec2 low = labelCentre - labelSize / 2;
    // Cells are about 266.7 by 133.3 units, off the pixel grid, so neighbours can read the same
    // border pixel: x = 672.67 and 675.33 both fall in pixel column 168.
    const Vec2 third = labelSize / 3;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const Vec2 cellLow{low.x + third.x * static_cast<float>(column),
                               low.y + third.y * static_cast<float>(row)};
            const int count = InkIn(cellLow, cellLow + third).count;
            if (column == c.column && row == c.row) {
                EXPECT_GT(count, 20) << "cell " << column << "," << row;
            } else {
                EXPECT_EQ(count, 0) << "cell " << column << "," << row;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TextAlignment,
                         ::testing::Values(AlignCase{"upperLeft", TextAnchor::UpperLeft, 0, 2},
                                           AlignCase{"middleCenter", TextAnchor::MiddleCenter, 1, 1},
                                           AlignCase{"lowerRight", TextAnchor::LowerRight, 2, 0},
                                           AlignCase{"upperRight", TextAnchor::UpperRight, 2, 2},
                                           AlignCase{"lowerCenter", TextAnchor::LowerCenter, 1, 0}),
                         [](const ::testing::TestParamInfo<AlignCase>& info) {
                             // Becomes part of the test's name, so names must be unique and hold
                             // only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace engine
