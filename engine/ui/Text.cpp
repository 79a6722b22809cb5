#include "engine/ui/Text.h"

#include <string_view>

#include "engine/render/FontCache.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

bool SameSettings(const TextLayout::Settings& a, const TextLayout::Settings& b) {
    return a.fontSize == b.fontSize && a.pixelsPerUnit == b.pixelsPerUnit && a.boxSize == b.boxSize &&
           a.alignment == b.alignment && a.wordWrap == b.wordWrap && a.lineSpacing == b.lineSpacing;
}

// Without rich text only line breaks are read; tags stay as typed.
std::vector<TextRun> PlainRuns(std::string_view text, Rgba color, bool bold) {
    std::vector<TextRun> runs;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) {
            runs.push_back({std::string(text.substr(start, end - start)), bold, color, false});
        }
        if (end == text.size()) {
            break;
        }
        runs.push_back({"", bold, color, true});
        start = end + 1;
    }
    return runs;
}

}  // namespace

void Text::Draw(UiDrawContext& context, const UiPlacement& placement) {
    const TextLayout::Settings settings{
        fontSize, context.pixelsPerUnit(), placement.size, alignment, wordWrap, lineSpacing};
    if (ShapeChanged(context.backend(), settings)) {
        Layout(context.backend(), settings);
    }
    for (const PlacedGlyph& glyph : glyphs) {
        Rgba tint = glyph.color * stateTint;
        tint.a *= context.groupAlpha();
        context.Draw(placement.space, glyph.piece, glyph.texture, tint);
    }
}

bool Text::ShapeChanged(const RenderBackend& backend, const TextLayout::Settings& settings) const {
    return shaped.backend != &backend || shaped.text != text || !SameSettings(shaped.settings, settings) ||
           shaped.color != color || shaped.bold != bold || shaped.richText != richText;
}

void Text::Layout(RenderBackend& backend, const TextLayout::Settings& settings) {
    shaped = {&backend, text, settings, color, bold, richText};
    const std::vector<TextRun> runs =
        richText ? RichText::Parse(text, color, bold) : PlainRuns(text, color, bold);
    laidOut = TextLayout::Build(runs, settings, backend.fonts(), glyphs);
    ++layouts;
}

}  // namespace engine
