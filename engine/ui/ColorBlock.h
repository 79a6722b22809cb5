#pragma once

#include "engine/core/Rgba.h"

namespace engine {

// The tints a Button or Slider gives its target graphic in each state; they multiply the
// graphic's own colour.
struct ColorBlock {
    Rgba normalColor = Rgba::White();
    // The pointer is over it (a mouse hovering; a finger only while it touches).
    Rgba highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Rgba pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Rgba disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
