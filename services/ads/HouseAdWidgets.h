#pragma once

#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Rgba.h"
#include "engine/core/Vec2.h"
#include "engine/render/TextMesh.h"

namespace engine {
class Canvas;
class Image;
class Scene;
class SceneObject;
class Text;
}  // namespace engine

namespace services::ads {

// The few UI pieces house ads are made of, built with the engine's widgets on the 1080 x 1920 canvas.
class HouseAdWidgets {
public:
    // Where a piece lies in its parent, in canvas units.
    struct Layout {
        engine::Vec2 anchorMin;
        engine::Vec2 anchorMax;
        engine::Vec2 pivot;
        engine::Vec2 position;
        engine::Vec2 size;
    };

    static constexpr engine::Rgba navy{0.106f, 0.141f, 0.251f, 1.0f};
    static constexpr engine::Rgba cream{1.0f, 0.953f, 0.839f, 1.0f};
    static constexpr engine::Rgba saffron{0.957f, 0.698f, 0.227f, 1.0f};

    // A fixed-size piece whose pivot sits on one point of the parent.
    static Layout Pinned(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
    // A piece that fills its parent.
    static Layout Filling();

    // A root object with its own canvas, drawn over everything of a lower sorting order.
    static engine::SceneObject& AddCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
    static engine::SceneObject& AddPiece(engine::SceneObject& parent, const std::string& name,
                                         const Layout& layout);
    // A picture, or a plain colour when sprite is empty.
    static engine::Image& AddImage(engine::SceneObject& object, const std::string& sprite,
                                   engine::Rgba color);
    static engine::Text& AddText(engine::SceneObject& object, const std::string& text, float fontSize,
                                 bool bold, engine::TextAnchor alignment, engine::Rgba color);
    // The root still stands: neither removed nor gone with its scene.
    static bool IsStanding(const engine::ObjectRef<engine::SceneObject>& root);
    // Destroys the root and its pieces, if it still stands, and forgets it.
    static void TakeDown(engine::ObjectRef<engine::SceneObject>& root);
    // The small "Iklan" mark every ad carries, so the player can tell an ad from the game.
    static void AddAdMark(engine::SceneObject& parent, const Layout& layout, engine::Rgba color);
};

}  // namespace services::ads
