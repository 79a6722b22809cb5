/*
 * Hands out fonts by face and clamped size from one map, opening each on the first Get that asks
 * for it. SDL_ttf is started by the first Get or Check that needs it and stopped by the
 * destructor.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

FontCache::FontCache(RenderBackend& backend) : backend(backend), files{regularFile, boldFile} {}

FontCache::~FontCache() {
    // Closing a font needs the library still running, so the fonts go before TTF_Quit.
    fonts.clear();
    if (ttfStarted) {
        TTF_Quit();
    }
}

void FontCache::SetFaceFile(FontFace face, std::string file) {
    files[Index(face)] = std::move(file);
    reportedFailure[Index(face)] = false;
    // The key's lowest bit is the face. Pointers that Get gave out for this face stop being valid
    // here.
    std::erase_if(fonts, [face](const auto& entry) {
        return static_cast<std::size_t>(entry.first & 1) == Index(face);
    });
}

bool FontCache::EnsureTtf() {
    if (!ttfStarted) {
        ttfStarted = TTF_Init() == 0;
    }
    return ttfStarted;
}

Font* FontCache::Get(FontFace face, int pixelSize) {
    const int size = std::clamp(pixelSize, smallestSize, largestSize);
    // Size 24 gives key 48 for Regular and 49 for Bold.
    const int key = size * 2 + static_cast<int>(Index(face));
    if (const auto found = fonts.find(key); found != fonts.end()) {
        return found->second.get();
    }
    // One failed open blocks new sizes of the face until SetFaceFile; sizes already open are still
    // found above.
    if (reportedFailure[Index(face)] || !EnsureTtf()) {
        return nullptr;
    }
    std::string error;
    std::unique_ptr<Font> opened = Font::Open(backend, files[Index(face)], size, error);
    if (!opened) {
        reportedFailure[Index(face)] = true;
        Log::Error(error);
        return nullptr;
    }
    return fonts.emplace(key, std::move(opened)).first->second.get();
}

std::string FontCache::Check() {
    if (!EnsureTtf()) {
        return std::string("Cannot start the font library: ") + TTF_GetError();
    }
    for (const std::string& file : files) {
        // Opened directly, so Check adds no font to the map and marks no failure.
        TTF_Font* face = TTF_OpenFont(file.c_str(), smallestSize);
        if (!face) {
            return "Cannot open font file " + file;
        }
        TTF_CloseFont(face);
    }
    return {};
}

}  // namespace engine
