/*
 * Cuts an SVG text into horizontal bands by rewriting only its root tag. ReadRootTag scans that
 * tag into attributes, Split checks that the declared size and view box can be stretched without
 * changing the result, then writes one root per band with its own height and view box. Whatever
 * the small reader does not understand ends in an empty list, never in a guess.
 */
#include "engine/render/SvgBands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

struct Attribute {
    std::string_view name;
    std::string_view value;
};

// The root element's start tag: where it begins and ends in the text, and its attributes.
struct RootTag {
    // Offsets into the text, end being one past the closing bracket. The attributes are views of
    // the same text, so it must outlive the tag.
    size_t begin = 0;
    size_t end = 0;
    std::vector<Attribute> attributes;

    std::optional<std::string_view> Find(std::string_view name) const {
        for (const Attribute& attribute : attributes) {
            if (attribute.name == name) {
                return attribute.value;
            }
        }
        return std::nullopt;
    }
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::optional<RootTag> ReadRootTag(std::string_view svg) {
    RootTag tag;
    size_t at = svg.find("<svg");
    // The space after the name is required, so a longer tag name that merely starts the same way
    // is not taken for the root.
    if (at == std::string_view::npos || at + 4 >= svg.size() || !IsSpace(svg[at + 4])) {
        return std::nullopt;
    }
    tag.begin = at;
    at += 4;
    while (at < svg.size()) {
        while (at < svg.size() && IsSpace(svg[at])) {
            ++at;
        }
        if (at < svg.size() && svg[at] == '>') {
            tag.end = at + 1;
            return tag;
        }
        const size_t nameStart = at;
        while (at < svg.size() && svg[at] != '=' && !IsSpace(svg[at]) && svg[at] != '>' && svg[at] != '/') {
            ++at;
        }
        if (at >= svg.size() || svg[at] != '=' || at + 1 >= svg.size() ||
            (svg[at + 1] != '"' && svg[at + 1] != '\'')) {
            // A self-closing root, or one written in a way not read here: drawn whole.
            return std::nullopt;
        }
        const std::string_view name = svg.substr(nameStart, at - nameStart);
        const char quote = svg[at + 1];
        const size_t valueStart = at + 2;
        // Searching for the matching quote lets a value hold spaces, slashes or angle brackets
        // without ending the tag early.
        const size_t valueEnd = svg.find(quote, valueStart);
        if (valueEnd == std::string_view::npos) {
            return std::nullopt;
        }
        tag.attributes.push_back({name, svg.substr(valueStart, valueEnd - valueStart)});
        at = valueEnd + 1;
    }
    return std::nullopt;
}

// A plain number of user units, "px" allowed; nothing else.
std::optional<float> ReadLength(std::string_view text) {
    // strtof needs a terminated string, which a view does not promise.
    std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    const std::string_view rest(end);
    // Writing the test as not greater than zero refuses NaN as well as zero and negatives. "64"
    // and "64px" pass; "100%" and "10mm" do not.
    if (end == copy.c_str() || !(rest.empty() || rest == "px") || !(value > 0.0f)) {
        return std::nullopt;
    }
    return value;
}

// Four numbers parted by spaces or commas: left, top, width, height. Left and top may be negative;
// anything left over after the fourth refuses the box.
std::optional<std::array<float, 4>> ReadViewBox(std::string_view text) {
    std::string copy(text);
    std::array<float, 4> box{};
    const char* at = copy.c_str();
    for (float& value : box) {
        char* end = nullptr;
        value = std::strtof(at, &end);
        if (end == at) {
            return std::nullopt;
        }
        at = end;
        while (*at == ',' || IsSpace(*at)) {
            ++at;
        }
    }
    if (*at != '\0' || !(box[2] > 0.0f) || !(box[3] > 0.0f)) {
        return std::nullopt;
    }
    return box;
}

// Nine significant digits bring a float back exactly, so the edges of neighbouring bands are not
// shifted by rounding in the text.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

}  // namespace

std::vector<SvgBands::Band> SvgBands::Split(std::string_view svg, int widthPixels, int heightPixels,
                                            int bandCount) {
    const std::optional<RootTag> root = ReadRootTag(svg);
    if (!root || bandCount < 1 || widthPixels <= 0 || heightPixels <= 0 ||
        root->Find("preserveAspectRatio")) {
        return {};
    }
    const auto widthText = root->Find("width");
    const auto heightText = root->Find("height");
    if (!widthText || !heightText) {
        return {};
    }
    const std::optional<float> width = ReadLength(*widthText);
    const std::optional<float> height = ReadLength(*heightText);
    if (!width || !height) {
        return {};
    }
    // Without a view box, one user unit is one unit of the declared size, starting at 0,0.
    std::array<float, 4> box{0.0f, 0.0f, *width, *height};
    if (const auto viewBoxText = root->Find("viewBox")) {
        const auto read = ReadViewBox(*viewBoxText);
        if (!read) {
            return {};
        }
        box = *read;
    }
    // The drawing's view box must fill its declared size exactly, or the view box's fit would add
    // margins that stretching the box to the raster would not reproduce.
    if (std::fabs(box[2] / box[3] - *width / *height) > 1e-4f * (*width / *height)) {
        return {};
    }
    // Gives every band at least one row.
    bandCount = std::min(bandCount, heightPixels);
    // View box units per raster row.
    const float unitsPerRow = box[3] / static_cast<float>(heightPixels);
    // The three attributes left out are written anew for each band; a repeated attribute would
    // make the tag malformed.
    std::string kept;
    for (const Attribute& attribute : root->attributes) {
        if (attribute.name != "width" && attribute.name != "height" && attribute.name != "viewBox") {
            kept.append(" ").append(attribute.name).append("=\"").append(attribute.value).append("\"");
        }
    }
    std::vector<Band> bands;
    for (int band = 0; band < bandCount; ++band) {
        // Multiplying before dividing spreads the remainder and leaves no gap or overlap: 100 rows
        // in 3 bands start at 0, 33 and 66, with 33, 33 and 34 rows.
        const int firstRow = heightPixels * band / bandCount;
        const int bandRows = heightPixels * (band + 1) / bandCount - firstRow;
        std::string text(svg.substr(0, root->begin));
        text.append("<svg").append(kept);
        text.append(" width=\"").append(std::to_string(widthPixels));
        text.append("\" height=\"").append(std::to_string(bandRows));
        text.append("\" viewBox=\"").append(Number(box[0]));
        // With a view box 50 high over 100 rows, a row is 0.5 units, so a band from row 33 starts
        // 16.5 units below the box's top.
        text.append(" ").append(Number(box[1] + static_cast<float>(firstRow) * unitsPerRow));
        text.append(" ").append(Number(box[2]));
        text.append(" ").append(Number(static_cast<float>(bandRows) * unitsPerRow));
        text.append("\" preserveAspectRatio=\"none\">");
        // Each band carries the whole drawing; its view box alone picks the part shown.
        text.append(svg.substr(root->end));
        bands.push_back({std::move(text), firstRow, bandRows});
    }
    return bands;
}

}  // namespace engine
