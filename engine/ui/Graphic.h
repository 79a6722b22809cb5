#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rgba.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class UiDrawContext;

// A UI component that draws inside its object's rectangle: Image and Text.
class Graphic : public Component {
public:
    // The colour set by designers and game code; multiplies what is drawn.
    Rgba color = Rgba::White();
    // Takes the pointer: the topmost raycast target under it receives the press and hides whatever
    // lies below, so a dimmed backdrop shields the buttons behind a panel.
    bool raycastTarget = true;
    // Written by the Button or Slider that uses this graphic, from its state; multiplies color.
    Rgba stateTint = Rgba::White();

    // color and stateTint together, with alpha scaled by the canvas groups above.
    Rgba DrawnColor(float groupAlpha) const;
    // Draws into its placement on the canvas.
    virtual void Draw(UiDrawContext& context, const UiPlacement& placement) = 0;
};

}  // namespace engine
