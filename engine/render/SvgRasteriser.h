#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Surface;

namespace engine {

// Turns SVG text into pixels (SDL_image's rasteriser) at exactly the size asked for. Large pictures
// are cut into bands (SvgBands) that several threads draw at once; RasteriseAll spreads a whole list
// of pictures, bands included, over the machine's cores, which is how a scene's art is loaded.
// Internal to the render module.
class SvgRasteriser {
public:
    struct Job {
        const std::string* text = nullptr;
        int width = 0;
        int height = 0;
        // Whether to look for the picture's opaque area (OpaqueArea).
        bool findOpaque = false;
        // Filled in: RGBA32 pixels of exactly width x height, or nullptr when the text cannot be drawn.
        SDL_Surface* drawn = nullptr;
        std::optional<PixelRect> opaque;
    };

    // One picture; nullptr when the text cannot be drawn. The caller frees the surface.
    static SDL_Surface* Rasterise(const std::string& text, int width, int height);
    // Every job at once, on up to the machine's cores.
    static void RasteriseAll(std::vector<Job>& jobs);
};

}  // namespace engine
