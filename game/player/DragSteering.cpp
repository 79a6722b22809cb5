/*
 * Keeps one target point: Begin puts it on the body, Follow shifts it and Step works out the move
 * towards it. Begin has to come first for each touch, or the body would head for the previous
 * target.
 */
#include "game/player/DragSteering.h"

#include <algorithm>

using engine::Vec2;

void DragSteering::Begin(Vec2 bodyPosition) {
    aim = bodyPosition;
}

void DragSteering::Follow(Vec2 fingerMove, const Road& road) {
    aim = KeepOnRoad(aim + fingerMove, road);
}

Vec2 DragSteering::Step(Vec2 bodyPosition, float speed, float stepSeconds) const {
    const Vec2 toTarget = aim - bodyPosition;
    const float reach = std::max(speed * stepSeconds, 0.0f);
    // This also catches a body already on its target, so the division below never divides by zero.
    if (toTarget.SqrMagnitude() <= reach * reach) {
        return toTarget;
    }
    return toTarget / toTarget.Magnitude() * reach;
}

namespace {

// A road narrower than the bike keeps it on the road's middle line.
float KeepWithin(float value, float lowest, float highest) {
    // std::clamp is undefined for crossed bounds, so they are handled first.
    if (lowest > highest) {
        return (lowest + highest) / 2.0f;
    }
    return std::clamp(value, lowest, highest);
}

}  // namespace

Vec2 DragSteering::KeepOnRoad(Vec2 point, const Road& road) {
    return {KeepWithin(point.x, road.lowest.x, road.highest.x),
            KeepWithin(point.y, road.lowest.y, road.highest.y)};
}
