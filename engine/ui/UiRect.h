#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

// The layout of a UI object, in canvas units relative to its parent's rectangle (or the canvas).
// Anchors are fractions of the parent's size; equal anchors pin a fixed-size rectangle to a point,
// different ones stretch it with the parent. The object's local scale (x, y) scales it about its
// pivot, children included. An object inside a canvas without a UiRect takes its parent's rectangle.
class UiRect : public Component {
public:
    // Lower-left and upper-right anchor, 0..1 of the parent's size.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // The point of this rectangle, 0..1 of its size, that anchoredPosition places and scale keeps still.
    Vec2 pivot{0.5f, 0.5f};
    // Canvas units from the anchors' reference point to the pivot.
    Vec2 anchoredPosition;
    // Canvas units added to the anchors' span: the size itself when the anchors coincide.
    Vec2 sizeDelta{100.0f, 100.0f};

    // Pins to one point of the parent.
    void SetAnchor(Vec2 anchor);
    // Fills the parent exactly.
    void StretchToParent();

    // Size in canvas units (before scales) inside a parent of the given size.
    Vec2 Size(Vec2 parentSize) const;
    // This rectangle inside its parent's placement.
    UiPlacement PlaceIn(const UiPlacement& parent) const;
    // This rectangle on its canvas, walking up to the nearest Canvas.
    UiPlacement CanvasPlacement() const;

    // Where any object inside a canvas lays out: its UiRect in the parent's placement, or the
    // parent's placement itself when it has none.
    static UiPlacement PlaceObject(const SceneObject& object, const UiPlacement& parent);
};

}  // namespace engine
