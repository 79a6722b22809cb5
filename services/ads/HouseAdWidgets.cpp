/*
 * Small building blocks for house ad screens. AddCanvas makes the root object, AddPiece hangs a
 * placed child under it or under another piece, and AddImage and AddText give an object its
 * content. Layouts come from Pinned or Filling, or are written out by the caller. IsStanding and
 * TakeDown look after the root reference that the caller keeps.
 */
#include "services/ads/HouseAdWidgets.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace services::ads {

// Using one point as both anchors and pivot makes the position the offset between matching points:
// a piece pinned top right at {-40, -30} has its own top right corner 40 left of and 30 below the
// parent's.
HouseAdWidgets::Layout HouseAdWidgets::Pinned(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    return {anchor, anchor, anchor, position, size};
}

// The anchors span the whole parent, and the zero size adds no margin.
HouseAdWidgets::Layout HouseAdWidgets::Filling() {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}};
}

engine::SceneObject& HouseAdWidgets::AddCanvas(engine::Scene& scene, const std::string& name,
                                               int sortingOrder) {
    engine::SceneObject& root = scene.CreateObject(name);
    root.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return root;
}

engine::SceneObject& HouseAdWidgets::AddPiece(engine::SceneObject& parent, const std::string& name,
                                              const Layout& layout) {
    engine::SceneObject& piece = parent.scene().CreateObject(name, &parent);
    auto& rect = piece.AddComponent<engine::UiRect>();
    rect.anchorMin = layout.anchorMin;
    rect.anchorMax = layout.anchorMax;
    rect.pivot = layout.pivot;
    rect.anchoredPosition = layout.position;
    rect.sizeDelta = layout.size;
    return piece;
}

engine::Image& HouseAdWidgets::AddImage(engine::SceneObject& object, const std::string& sprite,
                                        engine::Rgba color) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

engine::Text& HouseAdWidgets::AddText(engine::SceneObject& object, const std::string& text, float fontSize,
                                      bool bold, engine::TextAnchor alignment, engine::Rgba color) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.bold = bold;
    label.alignment = alignment;
    label.color = color;
    // Labels never take the pointer, so a tap on a button's label reaches the button.
    label.raycastTarget = false;
    return label;
}

bool HouseAdWidgets::IsStanding(const engine::ObjectRef<engine::SceneObject>& root) {
    // A reference can be set while its object is already destroyed, so both are checked.
    return root && !root->IsDestroyed();
}

void HouseAdWidgets::TakeDown(engine::ObjectRef<engine::SceneObject>& root) {
    if (IsStanding(root)) {
        root->scene().Destroy(*root);
    }
    // Cleared in either case, so a second call finds nothing to destroy.
    root.Reset(nullptr);
}

void HouseAdWidgets::AddAdMark(engine::SceneObject& parent, const Layout& layout, engine::Rgba color) {
    engine::SceneObject& mark = AddPiece(parent, parent.name + "Mark", layout);
    // The font size follows the height of the layout: a mark 70 high gets text of size 49.
    AddText(mark, "Iklan", layout.size.y * 0.7f, true, engine::TextAnchor::MiddleLeft, color);
}

}  // namespace services::ads
