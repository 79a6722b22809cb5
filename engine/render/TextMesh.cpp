/*
 * Lays out a block of text in the font's own pixels and emits one textured quad per glyph. Collect
 * picks a raster size from the height the text has on screen, measures the lines once to get the
 * block's width, then goes over them again to place each line and its glyphs. Layout stays in font
 * pixels throughout; two world-space axes carry the object's rotation and scale, so both passes
 * must use the same font.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldView.h"

namespace engine {

namespace {

// Fractions of the block's width and height from its top-left corner to the anchor.
Vec2 AnchorFractions(TextAnchor anchor) {
    // The enum runs row by row, three to a row, so the remainder is the column and the quotient
    // the row. LowerCenter is 7: column 1 gives 0.5 across, row 2 gives 1.0 down.
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

float AlignmentFraction(TextAlignment alignment) {
    return alignment == TextAlignment::Left ? 0.0f : (alignment == TextAlignment::Center ? 0.5f : 1.0f);
}

// Calls visit(line, index) for each '\n'-separated line; answers the number of lines.
template <class Visit>
int ForEachLine(std::string_view text, Visit&& visit) {
    int index = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
              index++);
        // The last line has no '\n' after it, so the count is one more than the number of
        // separators: "a\n" visits "a" and then an empty line, and empty text visits one empty
        // line.
        if (end == std::string_view::npos) {
            return index;
        }
        start = end + 1;
    }
}

}  // namespace

void TextMesh::Collect(DrawList& list, const WorldView& view, RenderBackend& backend) {
    const Transform& placed = gameObject().transform();
    const Vec3 scale = placed.lossyScale();
    const float linePixels = std::abs(size * scale.y) * view.pixelsPerUnit;
    // Text less than a pixel high is skipped before a font is asked for.
    if (text.empty() || linePixels < 1.0f || color.a <= 0.0f) {
        return;
    }
    Font* font = backend.fonts().Get(face, TextureCache::RasterSize(linePixels));
    if (!font) {
        return;
    }
    // One font pixel in world units, along the object's own axes (y down the text).
    const float unit = size / static_cast<float>(font->lineHeight());
    // Subtracting the transformed origin leaves only rotation and scale in the two axes, so they
    // can be multiplied by font pixels and added to any point.
    const Vec2 origin = placed.TransformPoint({0.0f, 0.0f, 0.0f}).XY();
    const Vec2 xAxis = placed.TransformPoint({unit, 0.0f, 0.0f}).XY() - origin;
    const Vec2 yAxis = placed.TransformPoint({0.0f, -unit, 0.0f}).XY() - origin;
    float blockWidth = 0.0f;
    const int lines = ForEachLine(text, [&](std::string_view line, int) {
        blockWidth = std::max(blockWidth, font->MeasureLine(line));
    });
    const float lineHeight = static_cast<float>(font->lineHeight());
    const Vec2 anchor = AnchorFractions(this->anchor);
    // The offset runs right and down from the block's corner, hence the minus signs. With
    // LowerCenter, a block 200 wide and two lines of 20 starts at (-100, -40).
    const Vec2 blockTopLeft{-anchor.x * blockWidth, -anchor.y * lineHeight * static_cast<float>(lines)};
    const float depth = placed.position().z;
    ForEachLine(text, [&](std::string_view line, int index) {
        // The alignment shares out what the line leaves free: a line of 120 in a block of 200
        // starts 40 in when centred, 80 when right-aligned.
        const float lineLeft =
            blockTopLeft.x + (blockWidth - font->MeasureLine(line)) * AlignmentFraction(alignment);
        const Vec2 lineOrigin =
            origin + xAxis * lineLeft + yAxis * (blockTopLeft.y + lineHeight * static_cast<float>(index));
        font->ForEachGlyph(line, [&](const Glyph& glyph, float penX) {
            if (!glyph.texture.IsValid()) {
                return;
            }
            const Quad world = Font::GlyphQuad(glyph, penX, lineOrigin, xAxis, yAxis);
            const Quad pixels{{view.ToPixels(world.corners[0]), view.ToPixels(world.corners[1]),
                               view.ToPixels(world.corners[2]), view.ToPixels(world.corners[3])}};
            list.Add(sortingOrder, depth, pixels, glyph.texture, glyph.uv, color, BlendMode::Alpha);
        });
    });
}

}  // namespace engine
