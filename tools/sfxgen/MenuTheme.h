#pragma once

#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

// The main menu's music: an unhurried tune in C major at 96 beats a minute, eight bars
// (20 seconds) of electric piano, plucked arpeggios, a round bass, a breathy flute melody and
// light drums with a shaker.
class MenuTheme {
public:
    static SampleBuffer Render();
};

}  // namespace sfxgen
