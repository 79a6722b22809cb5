/*
 * Works out the corner from the current screen size and main camera on each call, so a result kept
 * by a caller goes stale when either changes.
 */
#include "game/common/ScreenEdges.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

engine::Vec2 ScreenEdges::TopRight() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return {};
    }
    const float depth = camera->transform().position().z;
    const engine::Vec3 corner{static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()), depth};
    return camera->ScreenToWorldPoint(corner).XY();
}
