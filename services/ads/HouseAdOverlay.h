#pragma once

#include <functional>

#include "engine/core/ObjectRef.h"
#include "services/ads/AdFormat.h"
#include "services/ads/HouseAdCreative.h"

namespace engine {
class Image;
class Scene;
class SceneObject;
class Text;
}  // namespace engine

namespace services::ads {

class HouseAdTimer;

// A full-screen house ad drawn over the game: the creative on a card, the "Iklan" mark, the
// countdown, for a rewarded ad its progress bar, and the close button once closing is allowed. It
// covers the whole screen and takes every tap, so nothing of the game underneath can be pressed.
class HouseAdOverlay {
public:
    // Draw order of the ad's canvas: over every canvas of the game.
    static constexpr int sortingOrder = 1000;

    struct Actions {
        // The close button was tapped.
        std::function<void()> close;
        // The ad's own button was tapped.
        std::function<void()> click;
    };

    void Build(engine::Scene& scene, const HouseAdCreative& creative, AdFormat format, Actions actions);
    // Shows the timer's state.
    void Refresh(const HouseAdTimer& timer);
    // False once removed, and once its scene has gone.
    bool IsOnScreen() const;
    void Remove();

private:
    void BuildCard(engine::SceneObject& root, const HouseAdCreative& creative, std::function<void()> click);
    void BuildTopBar(engine::SceneObject& root, AdFormat format, std::function<void()> close);

    engine::ObjectRef<engine::SceneObject> root;
    engine::ObjectRef<engine::Text> caption;
    engine::ObjectRef<engine::Image> progress;
    engine::ObjectRef<engine::SceneObject> closeButton;
};

}  // namespace services::ads
