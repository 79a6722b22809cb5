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
    static ScrollUVController& Make(engine::Scene& scene, float startingSpeed);
};
