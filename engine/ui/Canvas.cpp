/*
 * Draws a UI tree and finds the graphic under a point, in two recursive walks that share their
 * placement rules. Both start from RootPlacement and derive each object's placement from its
 * parent's, so what is hit matches what is drawn. DrawTree runs forward through children and
 * components and RaycastTree backward, so the last drawn is the first asked. OnEnable registers
 * the canvas with the scene's EventSystem and RenderService, and OnDisable removes it from both.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiRect.h"

namespace engine {

Canvas* Canvas::Of(const SceneObject& object) {
    // The search starts at the object itself, so with nested canvases the innermost one answers.
    for (const SceneObject* at = &object; at; at = at->parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

CanvasViewport Canvas::Viewport() const {
    return CanvasViewport::Fit(referenceSize,
                               {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPixels) const {
    return Viewport().ScreenToCanvas(screenPixels);
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    return Viewport().CanvasToScreen(canvasPoint);
}

Graphic* Canvas::Raycast(Vec2 canvasPoint) const {
    if (!gameObject().activeInHierarchy()) {
        return nullptr;
    }
    return RaycastTree(gameObject(), RootPlacement(), canvasPoint);
}

void Canvas::OnEnable() {
    scene().Service<EventSystem>().AddCanvas(*this);
    scene().Service<RenderService>().AddPass(*this);
}

void Canvas::OnDisable() {
    scene().Service<EventSystem>().RemoveCanvas(*this);
    scene().Service<RenderService>().RemovePass(*this);
}

void Canvas::Update() {
    scene().Service<EventSystem>().ProcessFrame();
}

void Canvas::Draw(RenderBackend& backend) {
    const PixelSize output = backend.OutputSize();
    UiDrawContext context(backend, CanvasViewport::Fit(referenceSize, {static_cast<float>(output.width),
                                                                       static_cast<float>(output.height)}));
    DrawTree(context, gameObject(), RootPlacement(), 1.0f);
}

void Canvas::DrawTree(UiDrawContext& context, const SceneObject& object, const UiPlacement& parent,
                      float alpha) const {
    // Returning here drops the whole subtree, which keeps a nested canvas from being drawn twice.
    if (!object.activeInHierarchy() || IsOtherCanvas(object)) {
        return;
    }
    // The canvas's own object spans the canvas, whatever rectangle it carries.
    const UiPlacement placement = &object == &gameObject() ? parent : UiRect::PlaceObject(object, parent);
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>()) {
        // alpha is this call's own copy, so the product reaches this object and its descendants
        // but not its siblings: a 0.5 group inside a 0.5 group draws at 0.25.
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    }
    // RaycastTree does not look at alpha, so a fully faded subtree still takes the pointer unless
    // its group clears blocksRaycasts.
    if (alpha <= 0.0f) {
        return;
    }
    for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            context.SetGroupAlpha(alpha);
            graphic->Draw(context, placement);
        }
    }
    for (const SceneObject* child : object.children()) {
        DrawTree(context, *child, placement, alpha);
    }
}

bool Canvas::IsOtherCanvas(const SceneObject& object) const {
    return &object != &gameObject() && object.GetComponent<Canvas>() != nullptr;
}

Graphic* Canvas::RaycastTree(const SceneObject& object, const UiPlacement& parent, Vec2 canvasPoint) const {
    if (!object.activeInHierarchy() || IsOtherCanvas(object)) {
        return nullptr;
    }
    // This ends the search for the whole subtree; a group deeper down cannot turn raycasts back
    // on.
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) {
        return nullptr;
    }
    const UiPlacement placement = &object == &gameObject() ? parent : UiRect::PlaceObject(object, parent);
    // Children draw over their parent, later siblings over earlier ones: ask them first.
    const auto& children = object.children();
    // Children are asked before this object's rectangle is tested, so one lying outside its parent
    // can still be hit.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Graphic* hit = RaycastTree(**child, placement, canvasPoint)) {
            return hit;
        }
    }
    const auto& components = object.components();
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        auto* graphic = dynamic_cast<Graphic*>(component->get());
        // A graphic that is not a raycast target lets the point through to whatever lies beneath
        // it.
        if (graphic && graphic->raycastTarget && placement.Contains(canvasPoint)) {
            return graphic;
        }
    }
    return nullptr;
}

}  // namespace engine
