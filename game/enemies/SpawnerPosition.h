#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

// Where a spawn point sits across the screen top. "Far" lies farther from the centre than "near".
enum class SpawnType { left = 0, leftFar = 1, leftNear = 2, mid = 3, rightFar = 4, rightNear = 5, right = 6 };

// Puts its spawn point at its place across the screen width when the scene starts.
class SpawnerPosition : public engine::Component {
public:
    // Widens the row beyond the screen's right edge, world units (designer input).
    float adjustBounds = 5.0f;
    SpawnType mySpawnType = SpawnType::mid;
    // The row's half-width W (screen's right edge plus adjustBounds) and the screen's top edge.
    engine::Vec2 screenBounds;

    // Before the first frame: sets the point's x by its type; y and z stay.
    void Start() override;

    // The x of a point of this type on a row of half-width rowWidth.
    static float XForType(SpawnType type, float rowWidth);
};
