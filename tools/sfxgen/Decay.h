#pragma once

namespace sfxgen {

// An exponential fall from 1 towards 0, sample by sample, with a time constant in seconds (the
// time to fall to 37%). Cheaper than an exp per sample, which matters across every voice.
class Decay {
public:
    explicit Decay(float seconds) : factor(FactorPerSample(seconds)) {}

    // The value for the next sample: 1 first, then falling.
    float Next() {
        const float current = value;
        // Flushed to zero long before floats turn denormal, which would be slow.
        value = value > 1e-9f ? value * factor : 0.0f;
        return current;
    }

    // What a value falling with this time constant is multiplied by each sample.
    static float FactorPerSample(float seconds);

private:
    float factor;
    float value = 1.0f;
};

}  // namespace sfxgen
