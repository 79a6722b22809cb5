#pragma once

#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

// The bright sounds of getting something, mono.
class RewardSounds {
public:
    // A quick rising chime of four bell notes: a pickup taken.
    static SampleBuffer PickUp();
    // A rising whoosh and arpeggio that lands on a ringing major chord: the level-up gate.
    static SampleBuffer LevelUp();
};

}  // namespace sfxgen
