/*
 * Supplies three button looks that share one label size, and a back button built from the first of
 * them.
 */
#include "game/menu/MenuButtons.h"

#include "game/menu/CanvasMenuManager.h"

namespace {

constexpr float labelSize = 56.0f;

}  // namespace

const UiBuilder::ButtonStyle& MenuButtons::Saffron() {
    // Built at the first call and kept, so the returned reference stays valid.
    static const UiBuilder::ButtonStyle style{"sprites/ui_button.svg", UiBuilder::navy, labelSize};
    return style;
}

const UiBuilder::ButtonStyle& MenuButtons::Teal() {
    static const UiBuilder::ButtonStyle style{"sprites/ui_button_teal.svg", UiBuilder::cream, labelSize};
    return style;
}

const UiBuilder::ButtonStyle& MenuButtons::Coral() {
    static const UiBuilder::ButtonStyle style{"sprites/ui_button_coral.svg", UiBuilder::cream, labelSize};
    return style;
}

engine::Button& MenuButtons::Back(UiBuilder& ui, engine::SceneObject& parent, float height,
                                  CanvasMenuManager& menu, const std::string& panelName) {
    // The name is copied because the default argument's temporary is gone by the click; menu must
    // outlive the button.
    return ui.SpriteButton("Button Back", parent, {0.5f, 0.0f}, {0.0f, height}, standardSize, "KEMBALI",
                           Saffron(), [&menu, panelName] { menu.OpenCanvasBackward(panelName); });
}
