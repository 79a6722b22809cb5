#pragma once

#include "engine/core/Vec2.h"

// Steering by drag: the bike follows the finger's movement one to one. Every move of the finger
// moves a target point by as much, kept on the road; each physics step the bike closes in on the
// target at no more than its move speed, so a quick flick is followed a moment later, never
// overshot. A drag past the road's edge moves nothing further, and dragging back moves the bike
// back at once.
class DragSteering {
public:
    // Where the bike's centre may go: the road between the kerbs, and the screen's height less its
    // margins.
    struct Road {
        engine::Vec2 lowest;
        engine::Vec2 highest;
    };

    // A finger touched down: the bike holds where it is until the finger moves.
    void Begin(engine::Vec2 bodyPosition);
    // The finger moved by fingerMove since the last step.
    void Follow(engine::Vec2 fingerMove, const Road& road);
    // The bike's move for one step of the given length from where it is, at most speed x step long.
    engine::Vec2 Step(engine::Vec2 bodyPosition, float speed, float stepSeconds) const;

    static engine::Vec2 KeepOnRoad(engine::Vec2 point, const Road& road);

private:
    engine::Vec2 aim;
};
