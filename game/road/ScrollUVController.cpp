/*
 * Keeps the stored speed and the strips' speeds equal by sending the starting value through the
 * same setter as later changes.
 */
#include "game/road/ScrollUVController.h"

#include "game/road/ScrollUV.h"

void ScrollUVController::Start() {
    ChangeScrollUvSpeed(scrollSpeedController);
}

void ScrollUVController::ChangeScrollUvSpeed(float setSpeed) {
    scrollSpeedController = setSpeed;
    for (ScrollUV* strip : scrollUVs) {
        if (strip) {
            strip->scrollSpeed = setSpeed;
        }
    }
}
