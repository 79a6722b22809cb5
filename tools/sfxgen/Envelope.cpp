/*
 * Turns the times in seconds into sample counts and per-sample factors once, so that each call of
 * Next costs a comparison or two and at most one multiply-add. It counts its own calls as time, so
 * it must be called exactly once per sample.
 */
#include "tools/sfxgen/Envelope.h"

#include <cmath>

#include "tools/sfxgen/Decay.h"
#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

Envelope::Envelope(float attack, float decay, float sustain, float release, float gate)
    : attackStep(attack > 0.0f ? 1.0f / (attack * SampleBuffer::sampleRate) : 0.0f),
      decayFactor(Decay::FactorPerSample(decay)),
      sustain(sustain),
      releaseFactor(Decay::FactorPerSample(release)),
      releaseSeconds(release),
      attackSamples(std::lround(attack * SampleBuffer::sampleRate)),
      gateSamples(std::lround(gate * SampleBuffer::sampleRate)) {}

float Envelope::Next() {
    // The gate is tested first, so a note let go during its attack releases from the level reached
    // so far.
    if (elapsed >= gateSamples) {
        // Flushed to zero long before floats turn denormal, which would be slow.
        level = level > 1e-9f ? level * releaseFactor : 0.0f;
    } else if (elapsed < attackSamples) {
        level = static_cast<float>(elapsed) * attackStep;
    } else if (elapsed == attackSamples) {
        // Set exactly, because the rise only approaches 1; with no attack this is the first
        // sample.
        level = 1.0f;
    } else {
        level = sustain + (level - sustain) * decayFactor;
    }
    ++elapsed;
    return level;
}

}  // namespace sfxgen
