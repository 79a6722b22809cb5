#pragma once

#include <cmath>

namespace sfxgen {

// One note of a tune: when it starts and how long it is held (seconds), its pitch as a MIDI
// note number (60 is middle C, 69 is A at 440 Hz), loudness 0..1 and stereo position -1..1.
struct Note {
    double start;
    double length;
    float pitch;
    float velocity = 1.0f;
    float pan = 0.0f;

    float Frequency() const { return FrequencyOf(pitch); }
    static float FrequencyOf(float midiPitch) { return 440.0f * std::exp2((midiPitch - 69.0f) / 12.0f); }
};

}  // namespace sfxgen
