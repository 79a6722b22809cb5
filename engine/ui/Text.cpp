/*
 * Draws a label from cached glyphs, rebuilding them only when an input to their shape differs from
 * the kept copy. Draw gathers the settings, ShapeChanged compares them with the last layout, and
 * Layout records them before splitting the text into runs and placing the glyphs.
 */
#include "engine/ui/Text.h"

#include "engine/render/FontCache.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

bool SameSettings(const TextLayout::Settings& a, const TextLayout::Settings& b) {
    return a.fontSize == b.fontSize && a.pixelsPerUnit == b.pixelsPerUnit && a.boxSize == b.boxSize &&
           a.alignment == b.alignment && a.wordWrap == b.wordWrap && a.lineSpacing == b.lineSpacing;
}

}  // namespace

void Text::Draw(UiDrawContext& context, const UiPlacement& placement) {
    const TextLayout::Settings settings{
        fontSize, context.pixelsPerUnit(), placement.size, alignment, wordWrap, lineSpacing};
    if (ShapeChanged(context.backend(), settings)) {
        Layout(context.backend(), settings);
    }
    for (const PlacedGlyph& glyph : glyphs) {
        // State tint and group alpha are applied per frame and are not part of the shape, so
        // fading a label costs no new layout.
        Rgba tint = glyph.color * stateTint;
        tint.a *= context.groupAlpha();
        context.Draw(placement.space, glyph.piece, glyph.texture, tint);
    }
}

bool Text::ShapeChanged(const RenderBackend& backend, const TextLayout::Settings& settings) const {
    // The backend is compared by address, since the glyphs hold textures that came from its fonts.
    return shaped.backend != &backend || shaped.text != text || !SameSettings(shaped.settings, settings) ||
           shaped.color != color || shaped.bold != bold || shaped.richText != richText;
}

void Text::Layout(RenderBackend& backend, const TextLayout::Settings& settings) {
    // Field by field, so the kept copy of the text writes over its own room.
    shaped.backend = &backend;
    shaped.text = text;
    shaped.settings = settings;
    shaped.color = color;
    shaped.bold = bold;
    shaped.richText = richText;
    if (richText) {
        RichText::Parse(text, color, bold, runs);
    } else {
        RichText::SplitLines(text, color, bold, runs);
    }
    // The runs, workspace and glyphs are members so that their capacity carries over to the next
    // layout.
    laidOut = TextLayout::Build(runs, settings, backend.fonts(), workspace, glyphs);
    ++layouts;
}

}  // namespace engine
