#pragma once

namespace sfxgen {

// A resonant two-pole filter (the trapezoidal state-variable form), stable even when its cutoff
// sweeps every sample. One call gives the low-, band- and high-pass outputs together.
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    // resonance: 0.5 is gentle, higher values ring at the cutoff.
    explicit StateVariableFilter(float resonance = 0.7f) : damping(1.0f / resonance) {}

    Output Process(float input, float cutoffHz);
    float LowPass(float input, float cutoffHz) { return Process(input, cutoffHz).low; }
    float BandPass(float input, float cutoffHz) { return Process(input, cutoffHz).band; }
    float HighPass(float input, float cutoffHz) { return Process(input, cutoffHz).high; }

private:
    void Tune(float cutoffHz);

    float damping;
    // Coefficients for the last cutoff, kept because most filters hold one cutoff throughout
    // and sweeps move slowly from sample to sample.
    float tunedCutoff = -1.0f;
    float a1 = 0.0f;
    float a2 = 0.0f;
    float a3 = 0.0f;
    float state1 = 0.0f;
    float state2 = 0.0f;
};

}  // namespace sfxgen
