#pragma once

#include <string>

#include "engine/core/Rgba.h"

namespace engine {

// A stretch of label text drawn in one style; a line break is a run of its own with empty text.
struct TextRun {
    std::string text;
    bool bold = false;
    Rgba color;
    bool lineBreak = false;

    bool operator==(const TextRun&) const = default;
};

}  // namespace engine
