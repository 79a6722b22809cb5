#pragma once

#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

// Sounds of the interface, mono: button clicks, the start countdown and the wave warning.
class InterfaceSounds {
public:
    // Two quick rising blips: a step forward.
    static SampleBuffer ForwardClick();
    // Two quick falling blips, a little rounder: a step back.
    static SampleBuffer BackwardClick();
    // A clean, short beep for each number of the countdown.
    static SampleBuffer CountdownBeep();
    // A two-tone klaxon, three times: a stronger wave is coming.
    static SampleBuffer WaveWarning();
};

}  // namespace sfxgen
