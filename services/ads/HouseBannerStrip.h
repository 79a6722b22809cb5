#pragma once

#include <functional>

#include "engine/core/ObjectRef.h"
#include "services/ads/BannerView.h"
#include "services/ads/HouseAdCreative.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace services::ads {

// A house banner: a strip across the screen's width at the banner's edge, as tall as its size is
// for that width, showing a creative's picture and title. The game goes on around it.
class HouseBannerStrip {
public:
    // Draw order of the banner's canvas: over the game's canvases, under a full-screen ad.
    static constexpr int sortingOrder = 900;

    // Builds the strip; click is called on each tap of it.
    void Build(engine::Scene& scene, const HouseAdCreative& creative, const BannerView& banner,
               std::function<void()> click);
    // False once removed, and once its scene has gone.
    bool IsOnScreen() const;
    void Remove();

private:
    engine::ObjectRef<engine::SceneObject> root;
};

}  // namespace services::ads
