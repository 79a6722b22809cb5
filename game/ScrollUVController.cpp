/*
 * Keeps one scroll speed that other code sets and reads.
 */
#include "game/ScrollUVController.h"

void ScrollUVController::Start() {
    ChangeScrollUvSpeed(scrollSpeedController);
}

void ScrollUVController::ChangeScrollUvSpeed(float setSpeed) {
    scrollSpeedController = setSpeed;
}
