/*
 * Renders single drum hits into a buffer the caller owns, starting at the given second. Each call
 * builds its own oscillators, noise and decays, so hits share nothing but that buffer. Seeds come
 * from the caller except in Kick, whose click uses a fixed one.
 */
#include "tools/sfxgen/Drums.h"

#include <cmath>

#include "tools/sfxgen/Decay.h"
#include "tools/sfxgen/FastMath.h"
#include "tools/sfxgen/Noise.h"
#include "tools/sfxgen/Oscillator.h"
#include "tools/sfxgen/SampleBuffer.h"
#include "tools/sfxgen/StateVariableFilter.h"

namespace sfxgen {
void Drums::Kick(SampleBuffer& out, double start, float gain) {
    Oscillator body(Oscillator::Shape::Sine);
    Noise click(0x5eed);
    StateVariableFilter clickTone;
    Decay pitchFall(0.035f);
    Decay bodyFade(0.2f);
    Decay clickFade(0.004f);
    out.Render(start, 0.45, 0.0f, [&](float t) {
        // Drops from 161 towards 46 Hz, passing about 88 Hz after 0.035 s.
        const float pitch = 46.0f + 115.0f * pitchFall.Next();
        const float attack = std::fmin(1.0f, t / 0.0015f);
        const float thump = body.Next(pitch) * attack * bodyFade.Next();
        const float tick = clickTone.HighPass(click.Next(), 1500.0f) * 0.35f * clickFade.Next();
        // Gain is applied after the tanh, so a quieter kick keeps the same tone.
        return FastMath::Tanh(1.5f * (thump + tick)) * gain;
    });
}

void Drums::Snare(SampleBuffer& out, double start, float gain, unsigned seed) {
    Oscillator head(Oscillator::Shape::Sine);
    Oscillator overtone(Oscillator::Shape::Sine);
    Noise wires(seed);
    StateVariableFilter bright(0.6f);
    Decay headFade(0.05f);
    Decay overtoneFade(0.03f);
    // The wires outlast both tones, leaving the hit to end in hiss.
    Decay wireFade(0.09f);
    out.Render(start, 0.32, 0.05f, [&](float t) {
        const float attack = std::fmin(1.0f, t / 0.001f);
        const float tone =
            head.Next(180.0f) * 0.5f * headFade.Next() + overtone.Next(330.0f) * 0.2f * overtoneFade.Next();
        const float hiss = bright.HighPass(wires.Next(), 1700.0f) * 0.7f * wireFade.Next();
        return (tone + hiss) * attack * gain;
    });
}

void Drums::HiHat(SampleBuffer& out, double start, float gain, bool open, float pan, unsigned seed) {
    Noise metal(seed);
    StateVariableFilter top(0.8f);
    const float decay = open ? 0.16f : 0.028f;
    Decay fade(decay);
    // Six time constants, where the fade is near 0.25%: 0.96 s open, 0.168 s closed.
    out.Render(start, decay * 6.0, pan, [&](float t) {
        const float attack = std::fmin(1.0f, t / 0.0008f);
        return top.HighPass(metal.Next(), 7200.0f) * attack * fade.Next() * gain;
    });
}

void Drums::Shaker(SampleBuffer& out, double start, float gain, float pan, unsigned seed) {
    Noise beads(seed);
    StateVariableFilter band(1.2f);
    Decay fade(0.035f);
    out.Render(start, 0.14, pan, [&](float t) {
        // A 12 ms rise, much slower than the hi-hat's 0.8 ms, softens the start; with the fade
        // already running, the peak is about 71% of full level.
        const float swell = std::fmin(1.0f, t / 0.012f);
        return band.BandPass(beads.Next(), 5200.0f) * swell * fade.Next() * gain;
    });
}

}  // namespace sfxgen
