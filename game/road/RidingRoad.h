#pragma once

namespace engine {
class Scene;
}  // namespace engine

class ScrollUVController;

// The riding scene's road: the asphalt with its lane marks, the zebra crossing that passes now and
// then, the sidewalks on both screen edges, and the controller of their common speed.
//
// The level-up gate falls at 100 x the road speed in world units per second, so every strip is drawn
// and multiplied to move its surface at that same rate: one asphalt or sidewalk texture repeat covers
// 50 world units and runs at twice the speed, one zebra repeat covers 100 units at the plain speed.
// The gate then sits still on the road as both come down.
class RidingRoad {
public:
    // Each sidewalk is centred on its screen edge, so the road ends this far in from either side.
    static constexpr float sidewalkWidth = 6.0f;
    static constexpr float kerbInset = sidewalkWidth / 2.0f;

    static ScrollUVController& Make(engine::Scene& scene, float startingSpeed);
};
