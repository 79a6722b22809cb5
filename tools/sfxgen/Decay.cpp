/*
 * Turns a time constant into the multiplier Decay applies at every sample.
 */
#include "tools/sfxgen/Decay.h"

#include <cmath>

#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

float Decay::FactorPerSample(float seconds) {
    // Zero or negative seconds give 0: one full sample, then silence.
    return seconds > 0.0f ? std::exp(-1.0f / (seconds * SampleBuffer::sampleRate)) : 0.0f;
}

}  // namespace sfxgen
