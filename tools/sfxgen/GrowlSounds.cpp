#include "tools/sfxgen/GrowlSounds.h"

#include <cmath>

#include "tools/sfxgen/Envelope.h"
#include "tools/sfxgen/FastMath.h"
#include "tools/sfxgen/Noise.h"
#include "tools/sfxgen/Oscillator.h"
#include "tools/sfxgen/StateVariableFilter.h"

namespace sfxgen {
namespace {

struct Voice {
    float pitch;
    float seconds;
    // Rate of the pitch wobble, in Hz.
    float wobble;
    // Rate of the rough flutter in the loudness, in Hz.
    float flutter;
    // The two vowel resonances at the start and at the end of the growl, in Hz.
    float firstFrom;
    float firstTo;
    float secondFrom;
    float secondTo;
    unsigned seed;
};

constexpr Voice voices[GrowlSounds::variants] = {
    {85.0f, 0.75f, 7.0f, 28.0f, 350.0f, 750.0f, 900.0f, 1250.0f, 101},
    {70.0f, 0.95f, 5.5f, 23.0f, 300.0f, 650.0f, 800.0f, 1100.0f, 202},
    {105.0f, 0.6f, 9.0f, 33.0f, 450.0f, 850.0f, 1100.0f, 1500.0f, 303},
    {78.0f, 0.85f, 6.5f, 26.0f, 650.0f, 380.0f, 1200.0f, 850.0f, 404},
};

}  // namespace

SampleBuffer GrowlSounds::Growl(int variant) {
    const Voice& voice = voices[variant];
    SampleBuffer out(1, voice.seconds);
    Envelope envelope(0.06f, 10.0f, 1.0f, 0.05f, voice.seconds - 0.2f);
    Oscillator throat(Oscillator::Shape::Saw);
    Oscillator undertone(Oscillator::Shape::Saw, 0.5f, 0.3f);
    Oscillator raspGate(Oscillator::Shape::Sine);
    Noise rasp(voice.seed);
    Noise drift(voice.seed + 1);
    StateVariableFilter driftSmoother(0.5f);
    StateVariableFilter first(4.0f);
    StateVariableFilter second(5.0f);
    out.Render(0, voice.seconds, 0, [&](float t) {
        const float along = t / voice.seconds;
        // The pitch swells and sinks over the growl ("grr-AWR"), wobbling and drifting.
        const float contour = 0.75f + 0.4f * std::sin(3.14159265f * std::fmin(1.0f, along * 1.3f));
        const float wander = 1.0f + 0.06f * FastMath::SinCycles(voice.wobble * t) +
                             0.8f * driftSmoother.LowPass(drift.Next(), 12.0f);
        const float pitch = voice.pitch * contour * wander;
        const float source = throat.Next(pitch) + 0.35f * undertone.Next(pitch * 0.5f) +
                             0.6f * rasp.Next() * (0.5f + 0.5f * raspGate.Next(pitch));
        const float vowel =
            first.BandPass(source, voice.firstFrom + (voice.firstTo - voice.firstFrom) * along) +
            0.7f * second.BandPass(source, voice.secondFrom + (voice.secondTo - voice.secondFrom) * along);
        const float roughness = 0.75f + 0.25f * FastMath::SinCycles(voice.flutter * t);
        return FastMath::Tanh(2.2f * vowel * roughness) * envelope.Next();
    });
    // Growls come often; they sit below the hits and deaths.
    out.FinishEffect(0.5f);
    return out;
}

}  // namespace sfxgen
