#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rgba.h"

namespace engine {
class Light2D;
class SpriteRenderer;
}  // namespace engine

// A light of its own that comes up as night falls: the additive picture on its object shows with an
// opacity that follows the darkness of the scene's global light, nothing by day. Used for the
// rider's and the vehicles' own glow (an additive copy of their picture, so they stay brighter than
// the dark road) and for the vehicles' head- and tail-lights.
class NightGlow : public engine::Component {
public:
    // The picture to copy, followed every frame so a new costume or bike glows too; none keeps the
    // glow's own picture (designer input).
    engine::SpriteRenderer* source = nullptr;
    // Opacity at full night (designer input).
    float strength = 1.0f;

    // Darkness of a light at which glows reach their full strength: about that of the night colour.
    static constexpr float fullNight = 0.6f;

    // Before the first frame: the glow's renderer and the scene's global light.
    void Start() override;
    // After the frame's moves: the glow's picture and opacity.
    void LateUpdate() override;

    // How dark a light's tint is: 0 for white, 1 for black, by its luminance.
    static float Darkness(const engine::Rgba& tint);

private:
    engine::SpriteRenderer* glow = nullptr;
    engine::Light2D* light = nullptr;
};
