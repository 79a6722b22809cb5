#pragma once

#include "engine/core/Vec2.h"

// Something the autoplay bot sees on the road: where it is, how it moves and how big it is, in world
// units (a box: half its width and height).
struct BotBody {
    engine::Vec2 position;
    // World units per game second.
    engine::Vec2 velocity;
    engine::Vec2 halfSize;

    engine::Vec2 PositionAfter(float seconds) const { return position + velocity * seconds; }
};
