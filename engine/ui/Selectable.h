#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vec2.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UI control that takes the pointer (Button, Slider): interactable flag and state tint. The scene's
// EventSystem delivers the pointer to it.
class Selectable : public Component {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    // When false it ignores the pointer (still hiding what lies below) and shows its disabled tint.
    bool interactable = true;
    // The graphic tinted by state; the first Graphic on its own object when left empty.
    ObjectRef<Graphic> targetGraphic;
    ColorBlock colors;

    State CurrentState() const;
    // targetGraphic, or the first Graphic on its own object when none is set; nullptr without either.
    Graphic* FindTargetGraphic();

    // From the EventSystem, in canvas units of this control's canvas.
    // The pointer went down over it while it was interactable.
    virtual void OnPointerDown(Vec2 canvasPoint);
    // The pointer that went down over it moved while held, wherever it is now.
    virtual void OnPointerDrag(Vec2 canvasPoint);
    // That pointer came up, over this control or elsewhere.
    virtual void OnPointerUp(Vec2 canvasPoint, bool releasedOver);
    // The pointer entered or left it.
    void SetPointerInside(bool inside) { pointerInside = inside; }

    // Tints after Update and the routines, so a frame's change of interactable shows in that frame.
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool pointerInside = false;
    bool pressed = false;
};

}  // namespace engine
