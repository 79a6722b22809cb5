#pragma once

#include <vector>

#include "engine/core/Rgba.h"
#include "engine/core/Vec2.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/PlacedGlyph.h"
#include "engine/ui/TextRun.h"

namespace engine {

class FontCache;

// Lays styled runs out in a rectangle: greedy word wrap at spaces (a word longer than the line
// breaks between characters), explicit breaks, alignment per line and for the block.
class TextLayout {
public:
    struct Settings {
        // Font size in canvas units.
        float fontSize = 40.0f;
        // Output pixels per canvas unit: the font is rasterised at fontSize times this.
        float pixelsPerUnit = 1.0f;
        // The rectangle in canvas units.
        Vec2 boxSize;
        // The nine placements world text (TextMesh) uses too.
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wordWrap = true;
        // Multiplies the font's own distance between lines.
        float lineSpacing = 1.0f;
    };

    // What a layout produced, in canvas units.
    struct Extent {
        int lineCount = 0;
        // The widest line and the height of all lines.
        Vec2 size;
    };

    // The buffers a layout works in. A label keeps its own between layouts, so laying it out again
    // allocates nothing once they have grown to its text.
    struct Workspace {
        // A character placed on its line, in font pixels from the line's start.
        struct LineGlyph {
            Glyph glyph;
            float x;
            Rgba color;
            bool space;
        };
        struct Line {
            size_t first;
            size_t end;
            // Up to the end of the last character with ink: trailing spaces do not shift alignment.
            float width = 0.0f;
        };
        std::vector<LineGlyph> glyphs;
        std::vector<Line> lines;
    };

    // Replaces glyphs with the laid-out characters that have ink.
    static Extent Build(const std::vector<TextRun>& runs, const Settings& settings, FontCache& fonts,
                        Workspace& workspace, std::vector<PlacedGlyph>& glyphs);
};

}  // namespace engine
