#pragma once

#include <string>

#include "engine/core/Rgba.h"
#include "engine/render/FontCache.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// Which point of the text block sits at the object's position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How the lines of a block line up with each other.
enum class TextAlignment { Left, Center, Right };

// Text in the world (the floating money numbers): placed, turned and scaled by its object, drawn
// through the camera with the world, and not darkened by the global light.
class TextMesh : public WorldRenderer {
public:
    // Lines are separated by '\n'.
    std::string text;
    Rgba color = Rgba::White();
    // Height of one line in world units before the object's scale.
    float size = 1.0f;
    FontFace face = FontFace::Regular;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;

    void Collect(DrawList& list, const WorldView& view, RenderBackend& backend) override;
};

}  // namespace engine
