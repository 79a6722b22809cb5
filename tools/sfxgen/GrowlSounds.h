#pragma once

#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

// Enemy growls, mono: a rough low voice through moving vowel filters. Each variant has its own
// pitch, length, wobble and vowel, so a random pick among them does not sound repeated.
class GrowlSounds {
public:
    static constexpr int variants = 4;

    // The growl of a variant 0..variants-1.
    static SampleBuffer Growl(int variant);
};

}  // namespace sfxgen
