/*
 * Tests the sharing of texture pages at two levels: AtlasPacker alone, by the rectangles it hands
 * out, and SdlRenderBackend, by the pixels it draws. The packer tests reserve and release places
 * and compare the geometry. The backend tests create small solid textures, draw them enlarged,
 * read the frame back and look at single pixels, next to the backend's own counters of pages and
 * geometry calls. Pixels can be checked only after ReadFrame has filled the frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "OffscreenFrame.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine::test {
namespace {

// Right and bottom edges are exclusive, so rectangles that merely touch do not overlap: x 0 with
// width 4 against x 4 fails at 4 < 4.
bool Overlap(PixelRect a, PixelRect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Grows the rectangle on all four sides: {1, 1, 62, 62} with a gutter of 1 becomes {0, 0, 64, 64}.
PixelRect WithGutter(PixelRect rect, int gutter) {
    return {rect.x - gutter, rect.y - gutter, rect.width + 2 * gutter, rect.height + 2 * gutter};
}

TEST(AtlasPacker, PicturesOfMixedSizesNeverOverlapAndKeepTheirGutters) {
    constexpr int page = 128;
    constexpr int gutter = 1;
    AtlasPacker packer(page, gutter);
    std::vector<AtlasPacker::Place> placed;
    for (int index = 0; index < 120; ++index) {
        // Widths run from 3 to 43 and heights from 2 to 30. The multipliers share no factor with
        // 41 and 29, so the sizes come in a scattered but repeatable order and no width and height
        // pair occurs twice in 120 pictures.
        const int width = 3 + (index * 37) % 41;
        const int height = 2 + (index * 53) % 29;
        const auto place = packer.Reserve(width, height);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->rect.width, width);
        EXPECT_EQ(place->rect.height, height);
        // Only the new picture is padded when it is compared with the earlier ones, so two
        // neighbours may share one gutter between them; the page edge must leave room for a full
        // one.
        const PixelRect padded = WithGutter(place->rect, gutter);
        EXPECT_GE(padded.x, 0);
        EXPECT_GE(padded.y, 0);
        EXPECT_LE(padded.x + padded.width, page);
        EXPECT_LE(padded.y + padded.height, page);
        for (const AtlasPacker::Place& other : placed) {
            if (other.page == place->page) {
                ASSERT_FALSE(Overlap(padded, other.rect)) << "picture " << index;
            }
        }
        placed.push_back(*place);
    }
    // The pictures average about 23 by 16 pixels, roughly 44,000 in all, while a page holds 128 *
    // 128 = 16,384.
    EXPECT_GT(packer.pageCount(), 1) << "the pictures need more than one page";
    EXPECT_LT(packer.pageCount(), 8) << "pages are filled before new ones are opened";
}

TEST(AtlasPacker, RefusesWhatCannotFitAndStartsAnEmptiedPageOver) {
    AtlasPacker packer(64, 1);
    // 63 + 2 * 1 = 65, one more than the page's 64.
    EXPECT_FALSE(packer.Reserve(63, 10)) << "with its gutters it is wider than the page";
    EXPECT_FALSE(packer.Reserve(0, 10));
    const auto first = packer.Reserve(30, 30);
    const auto second = packer.Reserve(30, 30);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->page, first->page);
    // Two pictures live on the page, so the first release leaves one and answers false; the answer
    // turns true only when the count reaches zero.
    EXPECT_FALSE(packer.Release(first->page));
    EXPECT_TRUE(packer.Release(first->page)) << "its last picture is gone";
    EXPECT_EQ(packer.pictureCount(first->page), 0);
    // 62 plus both gutters is exactly 64, so this fits on the old page only if all of its space
    // came back, not just the two released places. The gutter puts it at 1, 1.
    const auto again = packer.Reserve(62, 62);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->page, first->page);
    EXPECT_EQ(again->rect.x, 1);
    EXPECT_EQ(again->rect.y, 1);
}

// Gives tightly packed RGBA rows, four bytes a pixel and fully opaque: 4 by 4 makes 64 bytes.
std::vector<std::uint8_t> Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height) * 4);
    for (std::size_t at = 0; at < rgba.size(); at += 4) {
        rgba[at] = r;
        rgba[at + 1] = g;
        rgba[at + 2] = b;
        rgba[at + 3] = 255;
    }
    return rgba;
}

class AtlasPages : public OffscreenFrame {
protected:
    // Drawing counts y from the top while At counts rows from the bottom, so row 0 here is read as
    // height - 1.
    Pixel TopDown(int x, int y) const { return At(x, height - 1 - y); }
    void ReadFrame() {
        std::string error;
        ASSERT_TRUE(backend->ReadPixels(frame, error)) << error;
    }
};

// Small textures share a page: side by side on it, each is drawn enlarged without any of its
// neighbour's colour at its edges, and all of them go out in one call.
TEST_F(AtlasPages, SmallTexturesShareAPageWithoutBleedingIntoEachOther) {
    const TextureId red = backend->CreateTexture(4, 4, Solid(4, 4, 255, 0, 0));
    const TextureId green = backend->CreateTexture(4, 4, Solid(4, 4, 0, 255, 0));
    const TextureId blue = backend->CreateTexture(4, 4, Solid(4, 4, 0, 0, 255));
    EXPECT_EQ(backend->atlasPageCount(), 1);
    EXPECT_EQ(backend->TextureSize(green), (PixelSize{4, 4}));
    backend->Clear(Rgba::Black());
    // The difference from this count is taken after ReadFrame, so that draws held back until the
    // pixels are read are counted too.
    const long long before = backend->geometryCallCount();
    backend->DrawQuad(Quad::FromRect(0, 0, 40, 40), red, {}, Rgba::White(), BlendMode::Alpha);
    backend->DrawQuad(Quad::FromRect(45, 0, 40, 40), green, {}, Rgba::White(), BlendMode::Alpha);
    backend->DrawQuad(Quad::FromRect(0, 50, 40, 40), blue, {}, Rgba::White(), BlendMode::Alpha);
    ReadFrame();
    EXPECT_EQ(backend->geometryCallCount() - before, 1);
    // First, middle and last pixel of a 40 pixel side. With a tolerance of 0 even a slight blend
    // with a neighbour on the page fails. The green quad starts at x 45, so its last column is 84;
    // the blue one starts at y 50, so its last row is 89.
    for (int edge : {0, 20, 39}) {
        EXPECT_TRUE(TopDown(edge, 0).Near(255, 0, 0, 0)) << edge << TopDown(edge, 0);
        EXPECT_TRUE(TopDown(39, edge).Near(255, 0, 0, 0)) << edge << TopDown(39, edge);
        EXPECT_TRUE(TopDown(45 + edge, 39).Near(0, 255, 0, 0)) << edge << TopDown(45 + edge, 39);
        EXPECT_TRUE(TopDown(edge, 89).Near(0, 0, 255, 0)) << edge << TopDown(edge, 89);
    }
    EXPECT_TRUE(TopDown(42, 20).Near(0, 0, 0, 0)) << "nothing between the quads";
}

TEST_F(AtlasPages, UpdatingATextureChangesOnlyItsOwnPart) {
    const TextureId left = backend->CreateTexture(2, 2, Solid(2, 2, 255, 0, 0));
    // Same size and colour as the left one and created right after it, so a write that spilled
    // over would show up as blue here.
    const TextureId right = backend->CreateTexture(2, 2, Solid(2, 2, 255, 0, 0));
    // Replaces the right-hand column of the 2 by 2 texture. Drawn 20 wide, each texel covers 10
    // pixels, so x 0 to 9 stays red and x 10 to 19 turns blue.
    EXPECT_TRUE(backend->UpdateTexture(left, {1, 0, 1, 2}, Solid(1, 2, 0, 0, 255)));
    // x 1 plus width 2 reaches 3 in a texture 2 wide.
    EXPECT_FALSE(backend->UpdateTexture(left, {1, 0, 2, 2}, Solid(2, 2, 0, 0, 255))) << "past its edge";
    backend->Clear(Rgba::Black());
    backend->DrawQuad(Quad::FromRect(0, 0, 20, 20), left, {}, Rgba::White(), BlendMode::Alpha);
    backend->DrawQuad(Quad::FromRect(30, 0, 20, 20), right, {}, Rgba::White(), BlendMode::Alpha);
    ReadFrame();
    EXPECT_TRUE(TopDown(5, 10).Near(255, 0, 0, 0)) << TopDown(5, 10);
    EXPECT_TRUE(TopDown(15, 10).Near(0, 0, 255, 0)) << TopDown(15, 10);
    EXPECT_TRUE(TopDown(35, 10).Near(255, 0, 0, 0)) << TopDown(35, 10);
    EXPECT_TRUE(TopDown(45, 10).Near(255, 0, 0, 0)) << TopDown(45, 10);
}

TEST_F(AtlasPages, LargeTexturesStayOffThePagesAndAnEmptiedPageIsReleased) {
    // One pixel over the limit on a single side is enough to keep a texture off the pages, however
    // low it is.
    const int side = SdlRenderBackend::atlasLargestSide + 1;
    const TextureId large = backend->CreateTexture(side, 8, Solid(side, 8, 255, 255, 255));
    EXPECT_TRUE(large.IsValid());
    EXPECT_EQ(backend->atlasPageCount(), 0);
    const TextureId small = backend->CreateTexture(8, 8, Solid(8, 8, 255, 255, 255));
    EXPECT_EQ(backend->atlasPageCount(), 1);
    backend->DestroyTexture(small);
    EXPECT_EQ(backend->atlasPageCount(), 0);
    // A destroyed id answers with an empty size, while the large texture is untouched by the page
    // going away.
    EXPECT_EQ(backend->TextureSize(small), (PixelSize{}));
    EXPECT_EQ(backend->TextureSize(large), (PixelSize{side, 8}));
}

}  // namespace
}  // namespace engine::test
