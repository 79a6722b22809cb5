#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PlacedGlyph.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRun.h"

namespace engine {

// A label in its rectangle, in DejaVu Sans (regular or bold). With richText on it reads <b>, <color=..>
// and <br> (see RichText). Laid out again only when something that shapes it changes; otherwise a
// frame only draws the glyphs it already placed.
class Text : public Graphic {
public:
    // What the label says; game code sets it.
    std::string text;
    // Font size in canvas units.
    float fontSize = 40.0f;
    // The whole label in the bold face.
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Breaks lines at spaces to stay inside the rectangle's width; off, lines run on.
    bool wordWrap = true;
    bool richText = true;
    // Multiplies the font's own distance between lines.
    float lineSpacing = 1.0f;

    void Draw(UiDrawContext& context, const UiPlacement& placement) override;

    // Times the label has been laid out since it was made.
    int layoutCount() const { return layouts; }
    // Lines and size (canvas units) of the last layout.
    const TextLayout::Extent& extent() const { return laidOut; }

private:
    // Everything a layout depends on, to tell when it is stale.
    struct Shape {
        const RenderBackend* backend = nullptr;
        std::string text;
        TextLayout::Settings settings;
        Rgba color;
        bool bold = false;
        bool richText = true;
    };

    bool ShapeChanged(const RenderBackend& backend, const TextLayout::Settings& settings) const;
    void Layout(RenderBackend& backend, const TextLayout::Settings& settings);

    Shape shaped;
    // Kept between layouts with the workspace, so a label whose text changes to one of the same
    // shape (a counting score, a timer) is laid out again without allocating.
    std::vector<TextRun> runs;
    TextLayout::Workspace workspace;
    std::vector<PlacedGlyph> glyphs;
    TextLayout::Extent laidOut;
    int layouts = 0;
};

}  // namespace engine
