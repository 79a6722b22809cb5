#pragma once

#include "engine/core/Component.h"

class ScrollUV;

// Shows the zebra-crossing strip at random gaps of 15 to 44 game seconds and lets it pass once: it
// is switched off again when its offset reaches 0.75, where its crossing has long left the screen.
// The clock is the game time since the application started, so it stands still while paused.
class ZebCross : public engine::Component {
public:
    // The crossing's strip (designer input).
    ScrollUV* scrollUvZebCross = nullptr;
    // The next gap in seconds.
    int incValue = 0;
    // Game time in whole seconds at which the crossing next shows.
    int durationWait = 0;

    // Before the first frame: draws the first gap and hides the strip.
    void Start() override;
    // After every frame: shows the strip when its time has come, hides it once it has passed.
    void LateUpdate() override;

    // Offset at which a passing crossing has left the screen.
    static constexpr float passedOffset = 0.75f;

private:
    static int DrawGap();
};
