#pragma once

#include <vector>

#include "engine/core/Vec2.h"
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

    // Replaces glyphs with the laid-out characters that have ink.
    static Extent Build(const std::vector<TextRun>& runs, const Settings& settings, FontCache& fonts,
                        std::vector<PlacedGlyph>& glyphs);
};

}  // namespace engine
