/*
 * Turns one pointer sample per call into hover, press, drag and release calls on Selectables.
 * ProcessFrame fills the sample from Input, and Process finds the control under the pointer once,
 * then handles hover, press or drag, and release in that order, so a down and up in the same
 * sample still deliver both. The pressed control is remembered between calls and gets the release
 * even when the pointer has left it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Removing first keeps one entry per canvas; the fresh sequence number lifts a re-added canvas
// above others of equal sorting order.
void EventSystem::AddCanvas(Canvas& canvas) {
    RemoveCanvas(canvas);
    canvases.push_back({&canvas, nextSequence++});
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases, [&canvas](const CanvasEntry& entry) { return entry.canvas == &canvas; });
}

void EventSystem::ProcessFrame() {
    if (processedFrame == Time::frameCount) {
        return;
    }
    // Set before routing, so a handler that calls back into this method returns at once.
    processedFrame = Time::frameCount;
    Process(PointerState{Input::PrimaryPointerPosition(), Input::PrimaryPointerDown(),
                         Input::PrimaryPointerHeld(), Input::PrimaryPointerUp()});
}

void EventSystem::Process(const PointerState& pointer) {
    Selectable* under = SelectableUnder(pointer.position);
    UpdateHover(under);
    if (pointer.down) {
        // A press on empty space or a non-interactable control stores null, so no drag or release
        // follows it.
        pressed.Reset(under && under->interactable ? under : nullptr);
        if (pressed) {
            pressed->OnPointerDown(CanvasPoint(*pressed, pointer.position));
        }
    } else if (pointer.held && pressed && pressed->isActiveAndEnabled()) {
        pressed->OnPointerDrag(CanvasPoint(*pressed, pointer.position));
    }
    if (pointer.up) {
        Selectable* released = pressed.Get();
        pressed.Reset(nullptr);
        // A control hidden during the press lost it with its OnDisable.
        if (released && released->isActiveAndEnabled()) {
            released->OnPointerUp(CanvasPoint(*released, pointer.position), released == under);
        }
    }
}

bool EventSystem::IsPointerOverUi(Vec2 screenPoint) const {
    return RaycastTop(screenPoint) != nullptr;
}

bool EventSystem::IsPointerOverUi() const {
    return IsPointerOverUi(Input::PrimaryPointerPosition());
}

Graphic* EventSystem::RaycastTop(Vec2 screenPoint) const {
    // Sorting orders may change from frame to frame, as they do for drawing: take the hit of the
    // canvas drawn last.
    Graphic* top = nullptr;
    const CanvasEntry* topEntry = nullptr;
    // Only a canvas that was hit becomes topEntry, so a higher canvas missed by the point does not
    // hide a lower one.
    for (const CanvasEntry& entry : canvases) {
        const bool above = !topEntry || entry.canvas->sortingOrder > topEntry->canvas->sortingOrder ||
                           (entry.canvas->sortingOrder == topEntry->canvas->sortingOrder &&
                            entry.sequence > topEntry->sequence);
        if (!above) {
            continue;
        }
        if (Graphic* hit = entry.canvas->Raycast(entry.canvas->ScreenToCanvas(screenPoint))) {
            top = hit;
            topEntry = &entry;
        }
    }
    return top;
}

Selectable* EventSystem::SelectableUnder(Vec2 screenPoint) const {
    Graphic* hit = RaycastTop(screenPoint);
    for (SceneObject* object = hit ? &hit->gameObject() : nullptr; object; object = object->parent()) {
        // Objects above an active hit are active themselves.
        if (auto* selectable = object->GetComponent<Selectable>()) {
            return selectable;
        }
        // Checked after the Selectable lookup, so a control on the canvas object itself still
        // counts, but the climb never leaves that canvas.
        if (object->GetComponent<Canvas>()) {
            break;
        }
    }
    return nullptr;
}

Vec2 EventSystem::CanvasPoint(const Selectable& selectable, Vec2 screenPoint) {
    const Canvas* canvas = Canvas::Of(selectable.gameObject());
    return canvas ? canvas->ScreenToCanvas(screenPoint) : screenPoint;
}

void EventSystem::UpdateHover(Selectable* under) {
    // The old control is told it lost the pointer before the new one gains it.
    if (hovered && hovered.Get() != under) {
        hovered->SetPointerInside(false);
    }
    hovered.Reset(under);
    // Told every frame: a control hidden and shown again under the pointer forgot it was inside.
    if (under) {
        under->SetPointerInside(true);
    }
}

}  // namespace engine
