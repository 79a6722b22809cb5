/*
 * Once at start, moves its object to the right or left screen edge, mirrored about x = 0, keeping
 * y and z.
 */
#include "game/SidewalkPosition.h"

#include "engine/core/Transform.h"
#include "game/util/ScreenEdges.h"

void SidewalkPosition::Start() {
    screenBounds = engine::Vec3(ScreenEdges::TopRight());
    engine::Vec3 position = transform().position();
    position.x = isSidewalkR ? screenBounds.x : -screenBounds.x;
    transform().SetPosition(position);
}
