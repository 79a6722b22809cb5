#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Rgba.h"
#include "engine/ui/TextRun.h"

namespace engine {

// The rich-text subset of the game's labels: <b>..</b>, <color=name|#RRGGBB|#RRGGBBAA>..</color>,
// <br> and '\n'. Tag names are case-insensitive. Anything else that looks like a tag (an unknown
// name, a closing tag with nothing open, a colour that does not parse) stays in the text as typed,
// so a typo shows on screen instead of silently eating words. A tag left open styles the rest.
class RichText {
public:
    // Splits text into styled runs, replacing runs; baseColor is the label's own colour, whose alpha
    // also scales every <color> run so a fading label fades as a whole. The runs' strings are
    // written over, so a label parsed again with a text of the same shape allocates nothing.
    static void Parse(std::string_view text, Rgba baseColor, bool baseBold, std::vector<TextRun>& runs);
    // The same without reading tags: only line breaks ('\n') split the text; tags stay as typed.
    static void SplitLines(std::string_view text, Rgba color, bool bold, std::vector<TextRun>& runs);
    // A colour name of the rich-text list ("red", "yellow", ...) or a #RRGGBB / #RRGGBBAA value.
    static std::optional<Rgba> ParseColor(std::string_view value);
};

}  // namespace engine
