#include "tools/sfxgen/StateVariableFilter.h"

#include <algorithm>
#include <cmath>

#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

void StateVariableFilter::Tune(float cutoffHz) {
    tunedCutoff = cutoffHz;
    // Below Nyquist with a margin, where the tangent stays finite.
    const float cutoff = std::clamp(cutoffHz, 10.0f, SampleBuffer::sampleRate * 0.45f);
    const float g = std::tan(3.14159265f * cutoff / SampleBuffer::sampleRate);
    a1 = 1.0f / (1.0f + g * (g + damping));
    a2 = g * a1;
    a3 = g * a2;
}

StateVariableFilter::Output StateVariableFilter::Process(float input, float cutoffHz) {
    // Retuning costs a tangent; steps of under a twentieth of a semitone in a sweep go unheard.
    if (std::abs(cutoffHz - tunedCutoff) > tunedCutoff * 0.003f) {
        Tune(cutoffHz);
    }
    const float v3 = input - state2;
    const float v1 = a1 * state1 + a2 * v3;
    const float v2 = state2 + a2 * state1 + a3 * v3;
    state1 = 2.0f * v1 - state1;
    state2 = 2.0f * v2 - state2;
    return {v2, v1, input - damping * v1 - v2};
}

}  // namespace sfxgen
