#pragma once

#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneService.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PointerState.h"

namespace engine {

class Canvas;
class Graphic;
class Selectable;

// Routes the primary pointer to the scene's UI once per frame: the topmost raycast target under the
// pointer decides, and the nearest Selectable at or above its object gets the press. Game code that
// reads Input directly is never blocked; it may ask IsPointerOverUi() and choose.
class EventSystem : public SceneService {
public:
    explicit EventSystem(Scene& scene) : SceneService(scene) {}

    // Canvases join while active; among equal sorting orders the later one is on top.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // Reads this frame's pointer from Input and routes it; later calls in the same frame do nothing.
    void ProcessFrame();
    // Routes one frame's pointer.
    void Process(const PointerState& pointer);

    // True when a raycast target of an active canvas lies under the screen point (screen pixels,
    // origin bottom-left), or under the primary pointer.
    bool IsPointerOverUi(Vec2 screenPoint) const;
    bool IsPointerOverUi() const;
    // The topmost raycast target under the screen point, or nullptr.
    Graphic* RaycastTop(Vec2 screenPoint) const;

private:
    Selectable* SelectableUnder(Vec2 screenPoint) const;
    static Vec2 CanvasPoint(const Selectable& selectable, Vec2 screenPoint);
    void UpdateHover(Selectable* under);

    struct CanvasEntry {
        Canvas* canvas;
        int sequence;
    };

    std::vector<CanvasEntry> canvases;
    int nextSequence = 0;
    ObjectRef<Selectable> pressed;
    ObjectRef<Selectable> hovered;
    int processedFrame = -1;
};

}  // namespace engine
