/*
 * Builds UI objects in layers: Rect and Stretch create a scene object with a UiRect, Picture and
 * Label put a graphic on an object already made, and SpriteButton, PanelFrame and Slider combine
 * these into whole controls. Callers get references, so they can go on adjusting what was built.
 * Picture and Label switch the pointer off, so a control that must be pressed or dragged needs a
 * graphic where it is on.
 */
#include "game/common/UiBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

// The slider art: a 640 x 48 track whose fill sits 8 units in from its ends and 10 from its edges,
// and a 96-unit knob.
constexpr float trackHeight = 48.0f;
constexpr Vec2 fillInset{8.0f, 10.0f};
constexpr float knobSize = 96.0f;

}  // namespace

SceneObject& UiBuilder::Rect(const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 position,
                             Vec2 size) {
    SceneObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.SetAnchor(anchor);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

SceneObject& UiBuilder::Stretch(const std::string& name, SceneObject& parent, float inset) {
    SceneObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.StretchToParent();
    // On a stretched rectangle sizeDelta is added to the parent's size, so an inset of 10 gives
    // -20 on each axis, 10 for each side.
    rect.sizeDelta = {-2.0f * inset, -2.0f * inset};
    return object;
}

SceneObject& UiBuilder::HiddenStretch(const std::string& name, SceneObject& parent) {
    SceneObject& object = Stretch(name, parent);
    object.SetActive(false);
    return object;
}

engine::Image& UiBuilder::Picture(SceneObject& object, const std::string& sprite, engine::Rgba color) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

engine::Text& UiBuilder::Label(SceneObject& object, const std::string& text, float fontSize,
                               engine::TextAnchor alignment, engine::Rgba color) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.bold = true;
    label.alignment = alignment;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

engine::Button& UiBuilder::SpriteButton(const std::string& name, SceneObject& parent, Vec2 anchor,
                                        Vec2 position, Vec2 size, const std::string& label,
                                        const ButtonStyle& style, std::function<void()> onClick) {
    SceneObject& object = Rect(name, parent, anchor, position, size);
    // The image is added directly because Picture would switch off the pointer, and this is the
    // graphic the button is pressed on.
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = style.sprite;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    button.onClick.push_back(std::move(onClick));
    // The art's face sits a little above its bottom shadow.
    const float faceLift = size.y * 0.03f;
    // For a button 160 high with an icon, the icon is 99.2 wide, its left edge is at 25.6 and
    // labelLeft is 124.8. The icon's centre then lies at 124.8 - 49.6 = 75.2.
    const float iconSize = size.y * 0.62f;
    // The label fills what the icon leaves, from the icon's right edge to the button's.
    const float labelLeft = style.icon.empty() ? 0.0f : size.y * 0.16f + iconSize;
    if (!style.icon.empty()) {
        SceneObject& icon = Rect(name + " Icon", object, {0.0f, 0.5f},
                                 {labelLeft - iconSize * 0.5f, faceLift}, {iconSize, iconSize});
        Picture(icon, style.icon);
    }
    if (!label.empty()) {
        SceneObject& text = Stretch(name + " Label", object);
        auto& rect = *text.GetComponent<engine::UiRect>();
        // Narrowing the label by labelLeft and moving its centre by half of that shifts only the
        // left edge: with 124.8 the centre moves 62.4 and the right edge stays on the button's.
        rect.anchoredPosition = {labelLeft * 0.5f, faceLift};
        rect.sizeDelta = {-labelLeft, 0.0f};
        Label(text, label, style.fontSize, engine::TextAnchor::MiddleCenter, style.labelColor);
    }
    return button;
}

// The band hangs from the frame's top edge by its centre, 7.5 % down, midway between the art's two
// limits. A frame 1200 high gets a band 120 high centred 90 below the top, covering 30 to 150.
SceneObject& UiBuilder::PanelFrame(const std::string& name, SceneObject& parent, Vec2 size, float y,
                                   const std::string& title, float titleFontSize) {
    SceneObject& frame = Rect(name, parent, {0.5f, 0.5f}, {0.0f, y}, size);
    Picture(frame, "sprites/ui_panel_frame.svg");
    // The art's title band runs from 2.5 % to 12.5 % of its height.
    SceneObject& band =
        Rect(name + " Title", frame, {0.5f, 1.0f}, {0.0f, -0.075f * size.y}, {size.x * 0.85f, 0.1f * size.y});
    Label(band, title, titleFontSize, engine::TextAnchor::MiddleCenter, navy);
    return frame;
}

engine::Slider& UiBuilder::Slider(const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 position,
                                  float width, float minValue, float maxValue) {
    // The slider's own rectangle is as high as the knob, 96, while the track inside it is 48 high
    // and centred.
    SceneObject& object = Rect(name, parent, anchor, position, {width, knobSize});
    SceneObject& track = Rect(name + " Track", object, {0.5f, 0.5f}, {}, {width, trackHeight});
    // Picture switches the pointer off; the track and the knob switch it back on so that both can
    // be pressed.
    Picture(track, "sprites/ui_slider_track.svg").raycastTarget = true;
    SceneObject& fillArea = Stretch(name + " Fill Area", track);
    // Takes the inset off both ends and both edges, so a 640 x 48 track leaves a fill area of 624
    // x 28.
    fillArea.GetComponent<engine::UiRect>()->sizeDelta = fillInset * -2.0f;
    SceneObject& fill = Stretch(name + " Fill", fillArea);
    Picture(fill, "sprites/ui_slider_fill.svg");
    SceneObject& handleArea = Stretch(name + " Handle Area", object);
    // The knob's area is shortened by the same 16 units as the fill area, so the two share their
    // left and right ends and the knob's centre can line up with the fill's end.
    handleArea.GetComponent<engine::UiRect>()->sizeDelta = {fillInset.x * -2.0f, 0.0f};
    SceneObject& knob = Rect(name + " Knob", handleArea, {0.0f, 0.5f}, {}, {knobSize, knobSize});
    Picture(knob, "sprites/ui_slider_knob.svg").raycastTarget = true;

    auto& slider = object.AddComponent<engine::Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.fillRect = fill.GetComponent<engine::UiRect>();
    slider.handleRect = knob.GetComponent<engine::UiRect>();
    slider.targetGraphic = knob.GetComponent<engine::Image>();
    return slider;
}
