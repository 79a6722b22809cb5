/*
 * Turns styled runs into positioned, textured quads. Build feeds characters to LineBreaker, which
 * puts each on the current line and moves the last word down on overflow; Finish closes the last
 * line and measures widths, after which Build aligns the lines and emits the quads. Work is done
 * in font pixels with y running down, and only the final step divides by the scale and flips y.
 * The breaker writes into the caller's workspace, so its lines and glyphs last only until the next
 * layout there.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontCache.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

using LineGlyph = TextLayout::Workspace::LineGlyph;
using Line = TextLayout::Workspace::Line;

bool IsSpace(char32_t codepoint) {
    return codepoint == U' ' || codepoint == U'\t';
}

// Places characters on lines, wrapping at the width limit (in font pixels).
class LineBreaker {
public:
    // Starts afresh in the workspace, whatever an earlier layout left there.
    LineBreaker(float limit, bool wrap, TextLayout::Workspace& workspace)
        : limit(limit), wrap(wrap), glyphs(workspace.glyphs), lines(workspace.lines) {
        glyphs.clear();
        lines.clear();
        // One line is open from the start, because Add, Break and Finish all rely on lines.back().
        lines.push_back({0, 0});
    }

    void Add(Font& font, char32_t codepoint, Rgba color) {
        const Glyph& glyph = font.GlyphFor(codepoint);
        const bool space = IsSpace(codepoint);
        float x = pen;
        // A pair split between two fonts or across a line start gets no kerning.
        if (previousFont == &font && HasGlyphs()) {
            x += font.Kerning(previous, codepoint);
        }
        // Spaces may hang past the limit, and a line's first character stays however narrow the
        // box is, so a wrap never leaves an empty line behind.
        if (wrap && !space && HasGlyphs() && x + glyph.advance > limit) {
            x = Wrap();
        }
        glyphs.push_back({glyph, x, color, space});
        pen = x + glyph.advance;
        if (space) {
            // Points just past the space, so the space stays on the old line and the next word
            // starts the new one.
            breakAt = glyphs.size();
        }
        previousFont = &font;
        previous = codepoint;
    }

    void Break() {
        lines.back().end = glyphs.size();
        lines.push_back({glyphs.size(), glyphs.size()});
        pen = 0.0f;
        breakAt = glyphs.size();
        previousFont = nullptr;
    }

    std::vector<Line>& Finish() {
        lines.back().end = glyphs.size();
        // Empty text counts as no lines, while a lone break still yields two empty ones.
        if (lines.size() == 1 && glyphs.empty()) {
            lines.clear();
        }
        for (Line& line : lines) {
            for (size_t i = line.first; i < line.end; ++i) {
                if (!glyphs[i].space) {
                    line.width = std::max(line.width, glyphs[i].x + glyphs[i].glyph.advance);
                }
            }
        }
        return lines;
    }

    const std::vector<LineGlyph>& placed() const { return glyphs; }

private:
    bool HasGlyphs() const { return glyphs.size() > lines.back().first; }

    // Starts a new line at the last space of this one, or at the coming character when the line is
    // one long word; answers the coming character's x on the new line.
    float Wrap() {
        // With limit 50 and advances of 10, "ab cdef" overflows at e: breakAt is 3 and c sits at
        // 30, so c and d move to 0 and 10, and e lands at 20. Without a space on this line, start
        // is glyphs.size(), nothing moves and the pen returns to 0.
        const size_t start = breakAt > lines.back().first ? breakAt : glyphs.size();
        const float shift = start < glyphs.size() ? glyphs[start].x : pen;
        for (size_t i = start; i < glyphs.size(); ++i) {
            glyphs[i].x -= shift;
        }
        lines.back().end = start;
        lines.push_back({start, start});
        breakAt = start;
        pen -= shift;
        return pen;
    }

    float limit;
    bool wrap;
    float pen = 0.0f;
    size_t breakAt = 0;
    const Font* previousFont = nullptr;
    char32_t previous = 0;
    std::vector<LineGlyph>& glyphs;
    std::vector<Line>& lines;
};

// How far along the free room a block sits: 0 at the left (or top), 1 at the right (or bottom).
float HorizontalShare(TextAnchor alignment) {
    switch (alignment) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

float VerticalShare(TextAnchor alignment) {
    switch (alignment) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

TextLayout::Extent TextLayout::Build(const std::vector<TextRun>& runs, const Settings& settings,
                                     FontCache& fonts, Workspace& workspace,
                                     std::vector<PlacedGlyph>& glyphs) {
    glyphs.clear();
    const float scale = settings.pixelsPerUnit;
    // Rounds to whole pixels and asks for at least 1, however small the label is scaled.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(settings.fontSize * scale)));
    Font* regular = fonts.Get(FontFace::Regular, pixelSize);
    Font* bold = fonts.Get(FontFace::Bold, pixelSize);
    if (!regular || !bold || scale <= 0.0f) {
        // The glyphs were cleared above, so a failed layout draws nothing and reports zero lines.
        return {};
    }
    const Vec2 box = settings.boxSize * scale;
    LineBreaker breaker(box.x, settings.wordWrap, workspace);
    for (const TextRun& run : runs) {
        if (run.lineBreak) {
            breaker.Break();
            continue;
        }
        Font& font = run.bold ? *bold : *regular;
        // NextCodepoint advances at past the bytes it decodes, which is why the loop has no step
        // of its own.
        for (size_t at = 0; at < run.text.size();) {
            breaker.Add(font, NextCodepoint(run.text, at), run.color);
        }
    }
    const std::vector<Line>& lines = breaker.Finish();
    const std::vector<LineGlyph>& placed = breaker.placed();
    // Font pixels may be fractional after scaling the line distance; keep them as floats.
    const float lineHeight = static_cast<float>(regular->lineHeight()) * settings.lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // A box 100 high with a block of 60 starts at 0, 20 or 40 for upper, middle or lower. A block
    // taller than the box gives a negative top when centred, overflowing equally at both ends.
    const float blockTop = (box.y - blockHeight) * VerticalShare(settings.alignment);
    float widest = 0.0f;
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        widest = std::max(widest, line.width);
        const float lineLeft = (box.x - line.width) * HorizontalShare(settings.alignment);
        const float lineTop = blockTop + lineHeight * static_cast<float>(index);
        for (size_t i = line.first; i < line.end; ++i) {
            const Glyph& glyph = placed[i].glyph;
            // Characters without a texture emit no quad, but their advance has already moved the
            // ones after them.
            if (!glyph.texture.IsValid()) {
                continue;
            }
            // Font pixels run down from the box's top; the rectangle's own units run up from its bottom.
            const float left = (lineLeft + placed[i].x + glyph.offsetX) / scale;
            const float right = left + glyph.width / scale;
            // With box.y 100, lineTop 20, offsetY 5 and scale 2, the top edge is (100 - 25) / 2 =
            // 37.5 units above the bottom.
            const float top = (box.y - (lineTop + glyph.offsetY)) / scale;
            const float bottom = top - glyph.height / scale;
            glyphs.push_back(
                {{{Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, bottom}}, glyph.uv},
                 glyph.texture,
                 placed[i].color});
        }
    }
    return {static_cast<int>(lines.size()), Vec2{widest, blockHeight} / scale};
}

}  // namespace engine
