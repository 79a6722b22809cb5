#pragma once

#include <cstdint>

#include "engine/input/InputSource.h"

// One frame of a run as the game saw it: its real length in seconds, as given to the frame loop,
// what the input layer reported for it, and what the window had told the app (the ride pauses
// itself when the app loses the player).
struct ReplayFrame {
    float deltaTime = 0.0f;
    engine::InputFrame input;
    // The window is without the focus during the frame.
    bool focusLost = false;
    // Times the app lost the player (engine::AppFocus::Interruptions) since the frame before.
    std::uint32_t interruptions = 0;
};
