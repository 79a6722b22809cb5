/*
 * Keeps a control's pressed and hover flags and derives one state from them. Pointer calls only
 * change the flags; LateUpdate then writes the matching tint to the target graphic.
 */
#include "engine/ui/Selectable.h"

namespace engine {

Selectable::State Selectable::CurrentState() const {
    if (!interactable) {
        return State::Disabled;
    }
    // Dragging off a held control shows it as Normal, and returning before release shows Pressed
    // again.
    if (pressed && pointerInside) {
        return State::Pressed;
    }
    return pointerInside ? State::Highlighted : State::Normal;
}

void Selectable::OnPointerDown(Vec2) {
    pressed = true;
}

void Selectable::OnPointerDrag(Vec2) {}

void Selectable::OnPointerUp(Vec2, bool) {
    pressed = false;
}

void Selectable::LateUpdate() {
    Graphic* graphic = FindTargetGraphic();
    if (!graphic) {
        return;
    }
    switch (CurrentState()) {
        case State::Normal:
            graphic->stateTint = colors.normalColor;
            break;
        case State::Highlighted:
            graphic->stateTint = colors.highlightedColor;
            break;
        case State::Pressed:
            graphic->stateTint = colors.pressedColor;
            break;
        case State::Disabled:
            graphic->stateTint = colors.disabledColor;
            break;
    }
}

// A disabled control gets no release from the EventSystem, so a leftover press would otherwise
// survive until it is shown again.
void Selectable::OnDisable() {
    pressed = false;
    pointerInside = false;
}

Graphic* Selectable::FindTargetGraphic() {
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
    return targetGraphic.Get();
}

}  // namespace engine
