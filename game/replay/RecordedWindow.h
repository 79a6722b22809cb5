#pragma once

#include "game/replay/ReplayFrame.h"

// Puts the window's state of a recorded frame back (engine::AppFocus): the focus as it was, and as
// many interruptions since the frame before. Call before the frame runs, after the platform's own
// events, so the ride pauses itself where the recorded one did.
class RecordedWindow {
public:
    static void Apply(const ReplayFrame& frame);
};
