#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "game/common/UiBuilder.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class CanvasMenuManager;

// The menu's button looks, and the back button that every inner panel carries.
class MenuButtons {
public:
    static constexpr engine::Vec2 standardSize{440.0f, 146.0f};
    static constexpr engine::Vec2 smallSize{340.0f, 113.0f};

    static const UiBuilder::ButtonStyle& Saffron();
    static const UiBuilder::ButtonStyle& Teal();
    static const UiBuilder::ButtonStyle& Coral();

    // "KEMBALI" near the bottom of parent, one layer back to the panel of that name.
    static engine::Button& Back(UiBuilder& ui, engine::SceneObject& parent, float height,
                                CanvasMenuManager& menu, const std::string& panelName = "");
};
