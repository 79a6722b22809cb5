#pragma once

#include "engine/core/Rgba.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/UiQuad.h"

namespace engine {

// One laid-out character of a label, in its rectangle's own coordinates.
struct PlacedGlyph {
    UiQuad piece;
    TextureId texture;
    Rgba color;
};

}  // namespace engine
