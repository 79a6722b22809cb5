/*
 * Turns characters into tinted textured quads. GlyphFor looks in the glyph map and on a miss calls
 * Rasterise, which crops SDL_ttf's picture to its ink and uploads it as white pixels with the
 * shape in alpha. WarmUp, MeasureLine and DrawLine all reach glyphs through GlyphFor, so even
 * measuring can create textures.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

namespace {

// The rows and columns of a glyph picture that have any ink.
struct InkBox {
    // All four edges are inclusive, so a box one pixel wide has left equal to right.
    int left;
    int top;
    int right;
    int bottom;

    bool Empty() const { return right < left; }
};

InkBox FindInk(const SDL_Surface& surface) {
    // Starts inside out, so the first inked pixel sets all four edges and a blank picture stays
    // Empty().
    InkBox box{surface.w, surface.h, -1, -1};
    for (int y = 0; y < surface.h; ++y) {
        // The pitch counts bytes and may exceed the row's pixels, so the step is made on a byte
        // pointer before the cast.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) != 0) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
            }
        }
    }
    return box;
}

// What counters, prices and timers are written with: the characters that change while playing.
constexpr std::string_view numberCharacters = "0123456789.,:/+-%x";

}  // namespace

Font::Font(RenderBackend& backend, TTF_Font* face, int pixelSize)
    : backend(backend),
      face(face),
      size(pixelSize),
      lineSkip(TTF_FontLineSkip(face)),
      ascender(TTF_FontAscent(face)) {}

std::unique_ptr<Font> Font::Open(RenderBackend& backend, const std::string& file, int pixelSize,
                                 std::string& error) {
    TTF_Font* face = TTF_OpenFont(file.c_str(), pixelSize);
    if (!face) {
        error = "Cannot open font file " + file + ": " + TTF_GetError();
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font(backend, face, pixelSize));
    font->WarmUp(numberCharacters);
    return font;
}

void Font::WarmUp(std::string_view utf8) {
    // NextCodepoint moves index forward, so the loop has no step of its own.
    for (std::size_t index = 0; index < utf8.size();) {
        GlyphFor(NextCodepoint(utf8, index));
    }
}

// The glyph textures belong to the backend and go with it.
Font::~Font() {
    TTF_CloseFont(face);
}

const Glyph& Font::GlyphFor(char32_t codepoint) {
    const auto found = glyphs.find(codepoint);
    if (found != glyphs.end()) {
        return found->second;
    }
    // A glyph that failed is stored too and isn't tried again. References stay valid as the map
    // grows, because unordered_map doesn't move its elements.
    return glyphs.emplace(codepoint, Rasterise(codepoint)).first->second;
}

Glyph Font::Rasterise(char32_t codepoint) {
    Glyph glyph;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(face, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return glyph;
    }
    glyph.advance = static_cast<float>(advance);
    SDL_Surface* picture = TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
    // The advance is already set, so the line keeps its spacing even without a picture.
    if (!picture) {
        return glyph;
    }
    const InkBox ink = FindInk(*picture);
    if (!ink.Empty()) {
        const int width = ink.right - ink.left + 1;
        const int height = ink.bottom - ink.top + 1;
        scratch.resize(static_cast<std::size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                                              (ink.top + y) * picture->pitch);
            for (int x = 0; x < width; ++x) {
                std::uint8_t* out = &scratch[(static_cast<std::size_t>(y) * width + x) * 4];
                // The shape lives in alpha alone; white leaves the colour to the tint given to
                // DrawQuad.
                out[0] = out[1] = out[2] = 255;
                out[3] = static_cast<std::uint8_t>(row[ink.left + x] >> 24);
            }
        }
        glyph.texture = backend.CreateTexture(width, height, scratch);
        // Without a texture only the advance stays set, and DrawLine skips the glyph.
        if (glyph.texture.IsValid()) {
            ++textures;
            // The picture's left edge sits at the pen when the glyph reaches left of it (minX < 0).
            glyph.offsetX = static_cast<float>(std::min(minX, 0) + ink.left);
            glyph.offsetY = static_cast<float>(ink.top);
            glyph.width = static_cast<float>(width);
            glyph.height = static_cast<float>(height);
        }
    }
    SDL_FreeSurface(picture);
    return glyph;
}

float Font::Kerning(char32_t previous, char32_t next) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face, previous, next));
}

float Font::MeasureLine(std::string_view utf8) {
    // The visitor does nothing; the width is where the pen ends, after the last advance and with
    // kerning.
    return ForEachGlyph(utf8, [](const Glyph&, float) {});
}

void Font::DrawLine(std::string_view utf8, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Rgba colour,
                    BlendMode blend) {
    ForEachGlyph(utf8, [&](const Glyph& glyph, float penX) {
        // A space has no texture; ForEachGlyph still moves the pen past it.
        if (!glyph.texture.IsValid()) {
            return;
        }
        backend.DrawQuad(GlyphQuad(glyph, penX, origin, xAxis, yAxis), glyph.texture, glyph.uv, colour,
                         blend);
    });
}

Quad Font::GlyphQuad(const Glyph& glyph, float penX, Vec2 origin, Vec2 xAxis, Vec2 yAxis) {
    const float left = penX + glyph.offsetX;
    const float right = left + glyph.width;
    const float top = glyph.offsetY;
    const float bottom = top + glyph.height;
    // Line y runs down, so where world y runs up the caller passes a yAxis pointing down: with
    // xAxis (0.5, 0), yAxis (0, -0.5) and origin (0, 0), the point (4, 2) lands at (2, -1).
    auto at = [&](float x, float y) { return origin + xAxis * x + yAxis * y; };
    return {{at(left, top), at(right, top), at(right, bottom), at(left, bottom)}};
}

}  // namespace engine
