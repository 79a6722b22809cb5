#pragma once

#include <optional>
#include <string>

namespace engine {

// The proportions an SVG file declares for itself, from its root element's viewBox (or its width
// and height), without rasterising it.
class SvgAspect {
public:
    // Width divided by height, or nullopt when the file cannot be read or declares no size.
    static std::optional<float> Read(const std::string& path);
};

}  // namespace engine
