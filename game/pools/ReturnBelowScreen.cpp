#include "game/pools/ReturnBelowScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/common/ScreenEdges.h"

// The camera looks at the world origin, so the bottom edge mirrors the top one.
void ReturnBelowScreen::LateUpdate() {
    if (engine::Camera::main() && transform().position().y < -ScreenEdges::TopRight().y - margin) {
        gameObject().SetActive(false);
    }
}
