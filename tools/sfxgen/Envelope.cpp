#include "tools/sfxgen/Envelope.h"

#include "tools/sfxgen/Decay.h"
#include "tools/sfxgen/SampleBuffer.h"

#include <cmath>

namespace sfxgen {

Envelope::Envelope(float attack, float decay, float sustain, float release, float gate)
    : attackStep(attack > 0.0f ? 1.0f / (attack * SampleBuffer::sampleRate) : 1.0f),
      decayFactor(Decay::FactorPerSample(decay)),
      sustain(sustain),
      releaseFactor(Decay::FactorPerSample(release)),
      releaseSeconds(release),
      attackSamples(std::lround(attack * SampleBuffer::sampleRate)),
      gateSamples(std::lround(gate * SampleBuffer::sampleRate)) {}

float Envelope::Next() {
    const float current = level;
    if (elapsed >= gateSamples) {
        level = level > 1e-9f ? level * releaseFactor : 0.0f;
    } else if (elapsed < attackSamples) {
        level += attackStep;
    } else {
        level = sustain + (level - sustain) * decayFactor;
    }
    ++elapsed;
    return current;
}

}  // namespace sfxgen
