#pragma once

#include "engine/core/Component.h"

// What the three ad format managers share: each asks the ad platform to start when it first runs,
// and counts its ad's failures on the scene's ad coordinator.
class AdFormatManager : public engine::Component {
public:
    // Before the first frame: asks the installed ad platform to initialise; its answer is not
    // needed, since loads wait for the platform by themselves. No platform: nothing to start.
    void Start() override;

protected:
    // One counted failure on the live ad coordinator (none in the scene: nothing to count).
    static void CountFailure();
};
