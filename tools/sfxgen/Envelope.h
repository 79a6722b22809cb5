#pragma once

namespace sfxgen {

// The loudness of one note, sample by sample: a straight rise over attack seconds, an
// exponential fall towards the sustain level (decay is its time constant), and once the note has
// been held for gate seconds an exponential release (release is its time constant).
class Envelope {
public:
    Envelope(float attack, float decay, float sustain, float release, float gate);

    // The level 0..1 of the next sample.
    float Next();
    // How long after the gate the note is quiet enough to stop rendering (-43 dB).
    float TailSeconds() const { return releaseSeconds * 5.0f; }

private:
    float attackStep;
    float decayFactor;
    float sustain;
    float releaseFactor;
    float releaseSeconds;
    long attackSamples;
    long gateSamples;
    long elapsed = 0;
    float level = 0.0f;
};

}  // namespace sfxgen
