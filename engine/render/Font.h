#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Utf8.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One character's picture in a font's atlas. Offsets and sizes are in the font's pixels, measured
// from the pen position on the line's top edge (y down).
struct Glyph {
    TextureId texture;  // not valid for characters without ink (a space)
    UvRect uv;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float advance = 0.0f;
};

// A TrueType face at one pixel size, each glyph rasterised into a texture of its own (which the SDL
// backend puts on its atlas pages, beside the sprites). The digits and the signs numbers are written
// with are made when the font is opened, with the first frame that shows it, so a counting score or
// timer makes no glyph while playing; any other character is made on first use (WarmUp makes more
// ahead). World text and UI text both draw through it, one quad per visible character.
class Font {
public:
    // Opens the face; nullptr with an error line naming the file when it cannot be read.
    static std::unique_ptr<Font> Open(RenderBackend& backend, const std::string& file, int pixelSize,
                                      std::string& error);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    int pixelSize() const { return size; }
    // Distance from one line's top to the next line's top, in pixels.
    int lineHeight() const { return lineSkip; }
    // Distance from the line's top to the baseline, in pixels.
    int ascent() const { return ascender; }

    // The glyph of a character, rasterised on first use.
    const Glyph& GlyphFor(char32_t codepoint);
    // Rasterises the glyphs of every character of the text that has none yet.
    void WarmUp(std::string_view utf8);
    // Extra advance between two characters (negative pulls them together).
    float Kerning(char32_t previous, char32_t next) const;
    // Calls visit(glyph, penX) for each character of one line, penX being where its pen stands in
    // pixels from the line's left edge, kerning included; answers the line's width.
    template <class Visit>
    float ForEachGlyph(std::string_view utf8, Visit&& visit);
    // Width in pixels of text drawn on one line (line breaks are not looked at).
    float MeasureLine(std::string_view utf8);
    // Draws text on one line: the point (x, y) of the line's own pixels, from its top-left corner,
    // lands at origin + xAxis * x + yAxis * y, so the axes carry scale and rotation.
    void DrawLine(std::string_view utf8, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Rgba colour,
                  BlendMode blend = BlendMode::Alpha);

    // Where a glyph with its pen at penX lands, with the line placed as for DrawLine.
    static Quad GlyphQuad(const Glyph& glyph, float penX, Vec2 origin, Vec2 xAxis, Vec2 yAxis);

    // Glyph textures made so far (one per character with ink that was asked for).
    int textureCount() const { return textures; }

private:
    Font(RenderBackend& backend, TTF_Font* face, int pixelSize);
    Glyph Rasterise(char32_t codepoint);

    RenderBackend& backend;
    TTF_Font* face;
    int size;
    int lineSkip;
    int ascender;
    int textures = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<std::uint8_t> scratch;
};

template <class Visit>
float Font::ForEachGlyph(std::string_view utf8, Visit&& visit) {
    float penX = 0.0f;
    char32_t previous = 0;
    for (std::size_t index = 0; index < utf8.size();) {
        const char32_t codepoint = NextCodepoint(utf8, index);
        if (previous) {
            penX += Kerning(previous, codepoint);
        }
        const Glyph& glyph = GlyphFor(codepoint);
        visit(glyph, penX);
        penX += glyph.advance;
        previous = codepoint;
    }
    return penX;
}

}  // namespace engine
