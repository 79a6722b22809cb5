#pragma once

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Vec2.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

// Where the bot's finger goes on a widget: into the rectangle the widget is drawn in (its own, or the
// nearest one up its parents), turned into screen pixels the way the canvas places it, as a player
// aims at what is on the screen.
class BotTap {
public:
    // The screen point at a share of the widget's rectangle ({0.5, 0.5} is its centre, {0, 0.5} the
    // middle of its left edge); nullopt for an object outside any canvas.
    static std::optional<engine::Vec2> PointOn(const engine::SceneObject& widget,
                                               engine::Vec2 share = {0.5f, 0.5f}) {
        const engine::Canvas* canvas = engine::Canvas::Of(widget);
        const engine::SceneObject* placed = &widget;
        while (placed && !placed->GetComponent<engine::UiRect>()) {
            placed = placed->parent();
        }
        if (!canvas || !placed) {
            return std::nullopt;
        }
        const engine::UiPlacement rect = placed->GetComponent<engine::UiRect>()->CanvasPlacement();
        const engine::Vec2 low = rect.Min();
        const engine::Vec2 high = rect.Max();
        return canvas->CanvasToScreen(
            {low.x + (high.x - low.x) * share.x, low.y + (high.y - low.y) * share.y});
    }

    // A press and a release before the same frame: a tap at the widget's centre. False (and no tap)
    // for an object outside any canvas.
    static bool Tap(engine::ScriptedInput& finger, const engine::SceneObject& widget) {
        const std::optional<engine::Vec2> point = PointOn(widget);
        if (!point) {
            return false;
        }
        finger.Press(*point);
        finger.Release();
        return true;
    }
};
