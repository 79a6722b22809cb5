#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rgba.h"

namespace engine {

// The global 2D light: its colour times intensity multiplies the colour of every lit world renderer
// of the scene (not the UI, not additive or unlit renderers). With several, the first enabled one counts.
class Light2D : public Component {
public:
    Rgba color = Rgba::White();
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    // What lit colours are multiplied by.
    Rgba Tint() const { return {color.r * intensity, color.g * intensity, color.b * intensity, 1.0f}; }
};

}  // namespace engine
