/*
 * Start puts the point at its type's fraction of the row, measured from world x 0. Neighbouring
 * places lie one sixth of rowWidth apart: a right edge at 7 plus the default 5 gives 12, so the
 * points stand at -6, -4, -2, 0, 2, 4 and 6.
 */
#include "game/enemies/SpawnerPosition.h"

#include "engine/core/Transform.h"
#include "game/common/ScreenEdges.h"

void SpawnerPosition::Start() {
    const engine::Vec2 topRight = ScreenEdges::TopRight();
    screenBounds = {topRight.x + adjustBounds, topRight.y};
    engine::Vec3 position = transform().position();
    position.x = XForType(mySpawnType, screenBounds.x);
    transform().SetPosition(position);
}

float SpawnerPosition::XForType(SpawnType type, float rowWidth) {
    switch (type) {
        case SpawnType::left:
            return -rowWidth / 2.0f;
        case SpawnType::leftFar:
            return -rowWidth / 3.0f;
        case SpawnType::leftNear:
            return -rowWidth / 6.0f;
        case SpawnType::mid:
            return 0.0f;
        case SpawnType::rightNear:
            return rowWidth / 6.0f;
        case SpawnType::rightFar:
            return rowWidth / 3.0f;
        case SpawnType::right:
            return rowWidth / 2.0f;
    }
    return 0.0f;
}
