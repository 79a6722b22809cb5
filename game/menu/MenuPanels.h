#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

class CanvasMenuManager;
class UiBuilder;

// The menu's smaller panels, each wired into the menu: the settings with the two volume sliders and
// the comfort switches, the exit confirmation and the offer to unlock an item by watching a rewarded
// ad.
class MenuPanels {
public:
    static constexpr const char* settingsName = "Panel Settings";

    static engine::SceneObject& MakeSettings(UiBuilder& ui, engine::SceneObject& layer,
                                             CanvasMenuManager& menu);
    static engine::SceneObject& MakeExit(UiBuilder& ui, engine::SceneObject& layer, CanvasMenuManager& menu);
    static engine::SceneObject& MakeWatchAds(UiBuilder& ui, engine::SceneObject& layer,
                                             CanvasMenuManager& menu);
};
