#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

class CanvasMenuManager;
class UiBuilder;

// The wardrobe panel: the preview of the rider on its pedestal, a row of costume buttons and a row
// of motorbike buttons (locked items covered by their LockItems overlay), wired into the menu.
class MenuWardrobe {
public:
    static constexpr const char* panelName = "Panel Wardrobe";

    static engine::SceneObject& Make(UiBuilder& ui, engine::SceneObject& layer, CanvasMenuManager& menu);
};
