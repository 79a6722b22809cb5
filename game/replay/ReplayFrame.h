#pragma once

#include "engine/input/InputSource.h"

// One frame of a run as the game saw it: its real length in seconds, as given to the frame loop,
// and what the input layer reported for it.
struct ReplayFrame {
    float deltaTime = 0.0f;
    engine::InputFrame input;
};
