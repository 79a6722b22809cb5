#pragma once

#include "engine/core/Vec2.h"

class BotSight;
struct BotBody;

// The autoplay bot's driving: each frame it tries a fan of drags of the touch stick, follows the bike
// along each for a moment with everything on the road flying on as it does, and keeps the drag that
// stays clear of harm and gets closest to its goal: a pickup worth having, else the column of the
// nearest enemy coming down, from the lower part of the screen.
class BotSteering {
public:
    // The drag offset for this frame, at most one world unit long (the share of full speed).
    engine::Vec2 Choose(const BotSight& sight);
    // Where the bike is heading this frame.
    engine::Vec2 goal() const { return currentGoal; }

private:
    engine::Vec2 ChooseGoal(const BotSight& sight) const;
    float Cost(const BotSight& sight, engine::Vec2 drag) const;
    static float ThreatCost(const BotBody& bike, const BotBody& threat, float seconds);

    engine::Vec2 lastDrag;
    engine::Vec2 currentGoal;
};
