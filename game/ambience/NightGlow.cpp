/*
 * Each frame the glow copies its source's picture, then turns the global light's tint into its own
 * opacity; Start runs one such pass itself, so the glow is already set before its first frame.
 */
#include "game/ambience/NightGlow.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"

void NightGlow::Start() {
    glow = GetComponent<engine::SpriteRenderer>();
    light = scene().FindObjectOfType<engine::Light2D>();
    LateUpdate();
}

void NightGlow::LateUpdate() {
    if (!glow) {
        return;
    }
    if (source) {
        glow->sprite = source->sprite;
        glow->size = source->size;
        glow->flipX = source->flipX;
        glow->flipY = source->flipY;
    }
    const float darkness = light && light->isActiveAndEnabled() ? Darkness(light->Tint()) : 0.0f;
    // The default night tint (0.3, 0.34, 0.55) has luminance 0.35, so darkness 0.65 over 0.6
    // clamps to 1.
    const float opacity = strength * std::clamp(darkness / fullNight, 0.0f, 1.0f);
    glow->color.a = opacity * (source ? source->color.a : 1.0f);
    glow->enabled = glow->color.a > 0.01f && (!source || source->enabled);
}

float NightGlow::Darkness(const engine::Rgba& tint) {
    const float luminance = 0.2126f * tint.r + 0.7152f * tint.g + 0.0722f * tint.b;
    return std::clamp(1.0f - luminance, 0.0f, 1.0f);
}
