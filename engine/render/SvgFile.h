#pragma once

#include <string>

namespace engine {

// Reads an SVG file whole. False with an error line naming the file when it cannot be opened or is
// plainly not SVG text (which the rasteriser is not trusted to turn down cleanly).
bool ReadSvgFile(const std::string& path, std::string& text, std::string& error);

}  // namespace engine
