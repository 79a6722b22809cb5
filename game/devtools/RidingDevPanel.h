#pragma once

#include "engine/core/Vec2.h"

namespace engine {
class SceneObject;
}  // namespace engine

class InterfaceManager;
class UiBuilder;

// The riding scene's developer panel: a slider per player attribute with the live values beside
// them, and the button on the HUD that opens it. Built only with the developer tools enabled.
class RidingDevPanel {
public:
    static constexpr const char* panelName = "Panel Dev Tools";

    // The panel, inactive inside the holder and listed in the interface's Panels.
    static void Make(UiBuilder& ui, engine::SceneObject& holder, InterfaceManager& interface);
    // The small HUD button that opens it, pinned to the HUD's top-right corner at position.
    static void MakeButton(UiBuilder& ui, engine::SceneObject& hud, InterfaceManager& interface,
                           engine::Vec2 position);
};
