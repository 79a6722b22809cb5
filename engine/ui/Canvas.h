#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/render/RenderPass.h"
#include "engine/ui/CanvasViewport.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class Graphic;
class UiDrawContext;

// The root of a UI tree: a logical canvas (1080 x 1920 units by default) scaled to the output
// without distortion and centred. Draws its tree after the world, parents first and children over
// them, skipping inactive objects; the scene's EventSystem routes the pointer to it.
class Canvas : public Component, public RenderPass {
public:
    static constexpr Vec2 defaultReferenceSize{1080.0f, 1920.0f};

    // Size of the logical canvas in canvas units.
    Vec2 referenceSize = defaultReferenceSize;
    // Canvases of a higher order draw over lower ones and take the pointer first; equal orders
    // stack in the order they were enabled.
    int sortingOrder = 0;

    // The canvas on this object or its nearest ancestor with one, or nullptr.
    static Canvas* Of(const SceneObject& object);

    UiPlacement RootPlacement() const { return {{}, referenceSize}; }
    // Where the canvas lies on the screen (Screen size), for the pointer; drawing fits it to the
    // backend's output, which the platform keeps the same size.
    CanvasViewport Viewport() const;
    // Screen pixels (origin bottom-left) to canvas units and back.
    Vec2 ScreenToCanvas(Vec2 screenPixels) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    // The topmost active raycast target at a canvas point, or nullptr.
    Graphic* Raycast(Vec2 canvasPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    // Lets the EventSystem route this frame's pointer (once per frame, whichever canvas asks first).
    void Update() override;

    int PassOrder() const override { return sortingOrder; }
    void Draw(RenderBackend& backend) override;

private:
    void DrawTree(UiDrawContext& context, const SceneObject& object, const UiPlacement& parent,
                  float alpha) const;
    Graphic* RaycastTree(const SceneObject& object, const UiPlacement& parent, Vec2 canvasPoint) const;
    // A canvas nested in this one draws and takes the pointer on its own.
    bool IsOtherCanvas(const SceneObject& object) const;
};

}  // namespace engine
