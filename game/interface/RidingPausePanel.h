#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

class InterfaceManager;
class UiBuilder;

// The riding scene's pause panel: the skills and power-up tabs, the two volume sliders, and the
// resume, restart and menu buttons.
class RidingPausePanel {
public:
    // The name the pause button opens it by.
    static constexpr const char* panelName = "Panel Pause";

    // Answers the panel, made inactive inside the holder.
    static engine::SceneObject& Make(UiBuilder& ui, engine::SceneObject& holder, InterfaceManager& interface);
};
