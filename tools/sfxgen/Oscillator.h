#pragma once

#include <cmath>

#include "tools/sfxgen/FastMath.h"
#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

// A periodic waveform at a frequency that may change every sample. Saw and pulse edges are
// smoothed (PolyBLEP), so high notes do not alias into a harsh fizz. Inline, because every voice
// calls it for every sample.
class Oscillator {
public:
    enum class Shape { Sine, Triangle, Saw, Pulse };

    explicit Oscillator(Shape shape, float pulseWidth = 0.5f, float startPhase = 0.0f)
        : shape(shape), pulseWidth(pulseWidth), phase(startPhase) {}

    // The next sample in [-1, 1] at this frequency in Hz.
    float Next(float frequency) {
        const float increment = frequency / SampleBuffer::sampleRate;
        const float value = Naive(increment);
        phase += increment;
        // Frequencies stay far below the sample rate, so one step never crosses two cycles.
        if (phase >= 1.0f) {
            phase -= 1.0f;
        } else if (phase < 0.0f) {
            phase += 1.0f;
        }
        return value;
    }

private:
    float Naive(float increment) const {
        switch (shape) {
            case Shape::Sine:
                return FastMath::SinCycles(phase);
            case Shape::Triangle:
                return 1.0f - 4.0f * std::abs(phase - 0.5f);
            case Shape::Saw:
                return 2.0f * phase - 1.0f - PolyBlep(phase, increment);
            case Shape::Pulse: {
                const float fall = phase < pulseWidth ? phase - pulseWidth + 1.0f : phase - pulseWidth;
                // Centred on zero whatever the width, so a narrow pulse adds no offset to the mix.
                const float naive = (phase < pulseWidth ? 1.0f : -1.0f) + 1.0f - 2.0f * pulseWidth;
                return naive + PolyBlep(phase, increment) - PolyBlep(fall, increment);
            }
        }
        return 0.0f;
    }

    // The correction that rounds off a step in the waveform, spread over one sample either side.
    static float PolyBlep(float position, float increment) {
        if (position < increment) {
            const float t = position / increment;
            return t + t - t * t - 1.0f;
        }
        if (position > 1.0f - increment) {
            const float t = (position - 1.0f) / increment;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }

    Shape shape;
    float pulseWidth;
    // Position in the cycle, 0..1.
    float phase;
};

}  // namespace sfxgen
