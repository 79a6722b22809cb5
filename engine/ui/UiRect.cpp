/*
 * Resolves anchors, pivot and scale into a placement on the canvas. CanvasPlacement starts from
 * the canvas root and applies PlaceObject to each ancestor in turn, which calls PlaceIn wherever
 * an object has a UiRect. Nothing is cached, so changed anchors show in the next call.
 */
#include "engine/ui/UiRect.h"

#include <vector>

#include "engine/ui/Canvas.h"

namespace engine {

void UiRect::SetAnchor(Vec2 anchor) {
    anchorMin = anchor;
    anchorMax = anchor;
}

void UiRect::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {};
    sizeDelta = {};
}

Vec2 UiRect::Size(Vec2 parentSize) const {
    return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
}

UiPlacement UiRect::PlaceIn(const UiPlacement& parent) const {
    const Vec2 size = Size(parent.size);
    // The anchors' reference point follows the pivot between the two anchors.
    const Vec2 reference{(anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parent.size.x,
                         (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parent.size.y};
    const Vec2 pivotPoint = reference + anchoredPosition;
    const Vec3 localScale = transform().localScale();
    // The offset keeps the pivot still under scaling: in a parent 200 wide, a centred rectangle of
    // size 100 at scale 2 has its pivot at 100 and its left edge at 100 - 2 * 0.5 * 100 = 0.
    const UiSpace own{
        {localScale.x, localScale.y},
        {pivotPoint.x - localScale.x * pivot.x * size.x, pivotPoint.y - localScale.y * pivot.y * size.y}};
    return {parent.space.Then(own), size};
}

UiPlacement UiRect::CanvasPlacement() const {
    const Canvas* canvas = Canvas::Of(gameObject());
    // Collected from this object upwards, then walked in reverse, since each placement needs its
    // parent's. The canvas object is left out because RootPlacement already covers it.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* object = &gameObject(); object && (!canvas || object != &canvas->gameObject());
         object = object->parent()) {
        chain.push_back(object);
    }
    UiPlacement placement = canvas ? canvas->RootPlacement() : UiPlacement{{}, Canvas::defaultReferenceSize};
    for (auto object = chain.rbegin(); object != chain.rend(); ++object) {
        placement = PlaceObject(**object, placement);
    }
    return placement;
}

UiPlacement UiRect::PlaceObject(const SceneObject& object, const UiPlacement& parent) {
    const UiRect* rect = object.GetComponent<UiRect>();
    return rect ? rect->PlaceIn(parent) : parent;
}

}  // namespace engine
