#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Font.h"

namespace engine {

class RenderBackend;

// The game's two type faces.
enum class FontFace { Regular, Bold };

// Fonts of one backend by face and pixel size, each opened once. Lookups do not allocate, so text
// can ask for its font every frame.
class FontCache {
public:
    static constexpr const char* regularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* boldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr int smallestSize = 4;
    static constexpr int largestSize = 512;

    explicit FontCache(RenderBackend& backend);
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // Reads a face from another file (before its first use).
    void SetFaceFile(FontFace face, std::string file);
    const std::string& faceFile(FontFace face) const { return files[Index(face)]; }

    // The face at a pixel size (clamped to smallestSize..largestSize), opened on first use; nullptr
    // when its file cannot be read (the error is logged once).
    Font* Get(FontFace face, int pixelSize);
    // Empty when both faces can be opened, else the error naming the file.
    std::string Check();

private:
    static std::size_t Index(FontFace face) { return face == FontFace::Bold ? 1 : 0; }
    bool EnsureTtf();

    RenderBackend& backend;
    std::array<std::string, 2> files;
    std::array<bool, 2> reportedFailure{};
    std::unordered_map<int, std::unique_ptr<Font>> fonts;
    bool ttfStarted = false;
};

}  // namespace engine
