/*
 * Keeps the list of enabled cameras and converts between screen pixels and world units. The
 * drawing view and both point conversions go through ViewFor, so they share one centre, shake
 * included, and one scale. The list holds plain pointers, which OnDisable must take out before a
 * camera goes away.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// Enabled cameras of every live scene, in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

PixelSize ScreenSize() {
    return {Screen::width(), Screen::height()};
}

}  // namespace

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
    scene().Service<RenderService>().AddCamera(*this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
    scene().Service<RenderService>().RemoveCamera(*this);
}

float Camera::aspect() const {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                                : 1.0f;
}

float Camera::PixelsPerUnit() const {
    // The light plays no part in the scale, so white only fills the parameter.
    return ViewFor(ScreenSize(), Rgba::White()).pixelsPerUnit;
}

Vec2 Camera::ViewCenter() const {
    const Vec2 position = gameObject().transform().position().XY();
    const CameraNoise* noise = GetComponent<CameraNoise>();
    return noise ? position + noise->Offset() : position;
}

WorldView Camera::ViewFor(PixelSize output, Rgba light) const {
    WorldView view;
    view.center = ViewCenter();
    view.output = output;
    view.light = light;
    // A 1000-pixel-high output with orthographicSize 5 shows 10 units, so 100 pixels each. A size
    // of zero or less falls back to 1.
    view.pixelsPerUnit =
        orthographicSize > 0.0f ? static_cast<float>(output.height) / (2.0f * orthographicSize) : 1.0f;
    return view;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    // At 800 x 1000 pixels, 100 per unit and the view centred on (0, 0), screen point (600, 500)
    // becomes world (2, 0).
    const WorldView view = ViewFor(ScreenSize(), Rgba::White());
    const float cameraZ = gameObject().transform().position().z;
    return {
        view.center.x + (screenPoint.x - static_cast<float>(view.output.width) * 0.5f) / view.pixelsPerUnit,
        view.center.y + (screenPoint.y - static_cast<float>(view.output.height) * 0.5f) / view.pixelsPerUnit,
        cameraZ + screenPoint.z};
}

// The inverse of ScreenToWorldPoint for the same view, so a change to one needs the matching
// change in the other.
Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    const WorldView view = ViewFor(ScreenSize(), Rgba::White());
    const float cameraZ = gameObject().transform().position().z;
    return {
        (worldPoint.x - view.center.x) * view.pixelsPerUnit + static_cast<float>(view.output.width) * 0.5f,
        (worldPoint.y - view.center.y) * view.pixelsPerUnit + static_cast<float>(view.output.height) * 0.5f,
        worldPoint.z - cameraZ};
}

Camera* Camera::main() {
    // List order is enabling order, so a camera switched off and on again goes to the back and may
    // stop being the main one.
    const std::vector<Camera*>& cameras = EnabledCameras();
    const auto tagged = std::find_if(cameras.begin(), cameras.end(), [](const Camera* camera) {
        return camera->gameObject().tag == "MainCamera";
    });
    if (tagged != cameras.end()) {
        return *tagged;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace engine
