/*
 * Counts a gauge's seconds down each frame, showing or hiding the parent before it subtracts.
 */
#include "game/interface/PowerUpGauge.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void PowerUpGauge::TakeParent() {
    parent = fill ? fill->gameObject().parent() : nullptr;
    if (parent) {
        parent->SetActive(false);
    }
}

void PowerUpGauge::Restart(float seconds) {
    remaining = seconds;
    duration = seconds;
}

void PowerUpGauge::Tick(float deltaTime) {
    const bool running = remaining > 0.0f;
    if (parent) {
        parent->SetActive(running);
    }
    if (!running) {
        return;
    }
    remaining -= deltaTime;
    if (fill) {
        // After Restart(4) and one second of ticks, 3 / 4 gives a fill of 0.75.
        fill->fillAmount = remaining / duration;
    }
}
