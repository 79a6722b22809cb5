/*
 * Takes the left edge as the mirror of the right one, which holds for a view centred on x 0.
 */
#include "game/road/SidewalkPosition.h"

#include "engine/core/Transform.h"
#include "game/common/ScreenEdges.h"

void SidewalkPosition::Start() {
    screenBounds = engine::Vec3(ScreenEdges::TopRight());
    engine::Vec3 position = transform().position();
    position.x = isSidewalkR ? screenBounds.x : -screenBounds.x;
    transform().SetPosition(position);
}
