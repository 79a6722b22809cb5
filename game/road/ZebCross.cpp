#include "game/road/ZebCross.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/road/ScrollUV.h"

void ZebCross::Start() {
    incValue = DrawGap();
    durationWait += incValue;
    if (scrollUvZebCross) {
        scrollUvZebCross->ReverseRunningUV(false);
    }
}

void ZebCross::LateUpdate() {
    if (!scrollUvZebCross) {
        return;
    }
    const float now = engine::Time::time;
    if (now >= static_cast<float>(durationWait)) {
        scrollUvZebCross->ReverseRunningUV(true);
    }
    // Only a shown strip passes: a hidden one still standing at the mark (the game paused in the
    // frame it passed) must not draw its gap again.
    if (scrollUvZebCross->IsShown() && scrollUvZebCross->offset.y >= passedOffset) {
        // The gap after this crossing is the one drawn at the previous crossing (or at start).
        durationWait = static_cast<int>(now) + incValue;
        incValue = DrawGap();
        scrollUvZebCross->ReverseRunningUV(false);
    }
}

int ZebCross::DrawGap() {
    return engine::Random::Range(15, 45);
}
