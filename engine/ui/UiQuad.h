#pragma once

#include <array>

#include "engine/core/Vec2.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// A piece of a UI graphic in canvas units: corners top-left, top-right, bottom-right, bottom-left
// of the texture part uv. A triangle repeats its last corner.
struct UiQuad {
    std::array<Vec2, 4> corners;
    UvRect uv;
};

}  // namespace engine
