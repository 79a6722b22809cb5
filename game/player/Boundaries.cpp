/*
 * Measures the screen and the object once in Start, then pulls the object back inside those limits
 * on each Update. The measured fields are public, and drag steering derives its road from them.
 */
#include "game/player/Boundaries.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

void Boundaries::Start() {
    MainCamera = engine::Camera::main();
    if (MainCamera) {
        const engine::Vec3 corner{static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height()),
                                  MainCamera->transform().position().z};
        screenBounds = MainCamera->ScreenToWorldPoint(corner).XY();
    }
    engine::Vec2 extents;
    if (const auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>()) {
        extents = sprite->bounds().extents.XY();
    }
    objectWidth = extents.x + extentsWidth;
    objectHeight = extents.y + extentsHeight;
}

void Boundaries::Update() {
    engine::Vec3 position = transform().position();
    // The left limit mirrors the right one: with a half-screen of 5 and a half-width of 1, x stays
    // within -4 to 4.
    position.x = Clamp(position.x, objectWidth - screenBounds.x, screenBounds.x - objectWidth);
    position.y = Clamp(position.y, objectHeight - screenBounds.y,
                       screenBounds.y - (objectHeight + ExtendTopBoundaries));
    transform().SetPosition(position);
}

// The lower bound is tested first, so it wins for a value below both if the bounds ever cross.
float Boundaries::Clamp(float value, float low, float high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}
