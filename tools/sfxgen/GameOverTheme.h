#pragma once

#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

// The game-over music: a slow, wistful tune in A minor at 72 beats a minute, four bars
// (13 seconds) of electric piano broken chords over a pad, a soft heartbeat kick and a falling
// bell melody that ends on the dominant, so it can repeat.
class GameOverTheme {
public:
    static SampleBuffer Render();
};

}  // namespace sfxgen
