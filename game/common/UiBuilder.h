#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Rgba.h"
#include "engine/core/Vec2.h"
#include "engine/render/TextMesh.h"

namespace engine {
class Button;
class Image;
class Scene;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

// Builds the pieces of the game's UI trees on a 1080 x 1920 canvas in the game's style: pinned and
// stretched rectangles, sprites, labels in the UI font, sprite buttons with a label, and sliders
// made of the track, fill and knob art. Positions are canvas units from the anchor point, y up.
class UiBuilder {
public:
    // The palette of the art.
    static constexpr engine::Rgba navy{0.106f, 0.141f, 0.251f, 1.0f};
    static constexpr engine::Rgba cream{1.0f, 0.953f, 0.839f, 1.0f};
    static constexpr engine::Rgba saffron{0.957f, 0.698f, 0.227f, 1.0f};
    static constexpr engine::Rgba darkSaffron{0.851f, 0.541f, 0.110f, 1.0f};
    static constexpr engine::Rgba coral{0.941f, 0.420f, 0.353f, 1.0f};
    static constexpr engine::Rgba teal{0.122f, 0.639f, 0.627f, 1.0f};
    static constexpr engine::Rgba violet{0.541f, 0.388f, 0.824f, 1.0f};
    static constexpr engine::Rgba leaf{0.298f, 0.722f, 0.416f, 1.0f};

    // How a sprite button looks: its art (480 x 160 buttons, round ones, tabs), label and label colour.
    struct ButtonStyle {
        ButtonStyle(std::string sprite, engine::Rgba labelColor = navy, float fontSize = 52.0f,
                    std::string icon = {})
            : sprite(std::move(sprite)), labelColor(labelColor), fontSize(fontSize), icon(std::move(icon)) {}

        std::string sprite;
        engine::Rgba labelColor;
        float fontSize;
        // An icon at the button's left end, the label moved over to make room; empty for none.
        std::string icon;
    };

    explicit UiBuilder(engine::Scene& scene) : scene(scene) {}

    // A rectangle of a fixed size pinned to an anchor point of the parent (0..1 of its size).
    engine::SceneObject& Rect(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size);
    // A rectangle covering its parent, inset by a margin on every side.
    engine::SceneObject& Stretch(const std::string& name, engine::SceneObject& parent, float inset = 0.0f);
    // Starts inactive.
    engine::SceneObject& HiddenStretch(const std::string& name, engine::SceneObject& parent);

    // A sprite that does not take the pointer.
    engine::Image& Picture(engine::SceneObject& object, const std::string& sprite,
                           engine::Rgba color = engine::Rgba::White());
    // A bold label that does not take the pointer.
    engine::Text& Label(engine::SceneObject& object, const std::string& text, float fontSize,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                        engine::Rgba color = cream);
    // A sprite button centred at position with a label child filling it; the click calls onClick.
    engine::Button& SpriteButton(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchor,
                                 engine::Vec2 position, engine::Vec2 size, const std::string& label,
                                 const ButtonStyle& style, std::function<void()> onClick);
    // The modal panel art at a size (keep the art's 3 : 4), centred on the parent at a height, with a
    // title on its band; children lay out inside it.
    engine::SceneObject& PanelFrame(const std::string& name, engine::SceneObject& parent, engine::Vec2 size,
                                    float y, const std::string& title, float titleFontSize = 72.0f);
    // A horizontal slider over the track art with its fill and knob, in minValue..maxValue.
    engine::Slider& Slider(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchor,
                           engine::Vec2 position, float width, float minValue, float maxValue);

private:
    engine::Scene& scene;
};
