#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

class InterfaceManager;
class UiBuilder;

// The riding scene's upgrade offer: two pages of three skill cards, each card showing its next
// level's picture and text, and a confirm button per page; with the skills' level pictures.
class RidingUpgradePanel {
public:
    static void Make(UiBuilder& ui, engine::SceneObject& holder, InterfaceManager& interface);
};
