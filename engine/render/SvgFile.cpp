/*
 * Loads an SVG file into memory byte for byte and checks for a root tag.
 */
#include "engine/render/SvgFile.h"

#include <fstream>
#include <iterator>

namespace engine {

bool ReadSvgFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "Cannot open SVG file " + path;
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // An empty file fails here too. By now text has been overwritten, even when the result is
    // false.
    if (text.find("<svg") == std::string::npos) {
        error = "Not an SVG file: " + path;
        return false;
    }
    return true;
}

}  // namespace engine
