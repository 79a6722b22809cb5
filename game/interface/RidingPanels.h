#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

class InterfaceManager;
class UiBuilder;

// The riding scene's countdown and game-over panels, and the pause panel beside them, made inside
// the backdrop's panel holder and listed in the interface's Panels.
class RidingPanels {
public:
    static void Make(UiBuilder& ui, engine::SceneObject& holder, InterfaceManager& interface);
};
