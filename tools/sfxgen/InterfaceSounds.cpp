/*
 * Builds each sound in a mono buffer of its own: oscillators shaped by an Envelope are rendered
 * into it, and FinishEffect runs last, once everything is mixed. The oscillators, envelopes and
 * filters keep state from sample to sample, so the lambdas capture them by reference and advance
 * each of them once per sample.
 */
#include "tools/sfxgen/InterfaceSounds.h"

#include "tools/sfxgen/Envelope.h"
#include "tools/sfxgen/Oscillator.h"
#include "tools/sfxgen/StateVariableFilter.h"

namespace sfxgen {
namespace {

// A blip of a sine with a little triangle for edge, decaying fast after a tiny attack.
void Blip(SampleBuffer& out, double start, float frequency, float edge) {
    // With a sustain of 0 the level has fallen to about 5% when the gate ends at 0.06 s, and the
    // release takes it to about 2% by the end of the render, so the cut is barely heard.
    Envelope envelope(0.001f, 0.02f, 0.0f, 0.01f, 0.06f);
    Oscillator sine(Oscillator::Shape::Sine);
    Oscillator triangle(Oscillator::Shape::Triangle);
    out.Render(start, 0.07, 0, [&](float) {
        // The two weights add up to 1, so edge changes the colour and not the peak.
        return (sine.Next(frequency) * (1.0f - edge) + triangle.Next(frequency) * edge) * envelope.Next();
    });
}

SampleBuffer Click(float firstHz, float secondHz, float edge, float peak) {
    SampleBuffer out(1, 0.11);
    Blip(out, 0.0, firstHz, edge);
    // Starts while the first blip is still fading and ends at 0.105 s, just inside the 0.11 s
    // buffer.
    Blip(out, 0.035, secondHz, edge);
    out.FinishEffect(peak);
    return out;
}

}  // namespace

SampleBuffer InterfaceSounds::ForwardClick() {
    return Click(1174.7f, 1568.0f, 0.35f, 0.5f);
}

SampleBuffer InterfaceSounds::BackwardClick() {
    return Click(1174.7f, 880.0f, 0.15f, 0.45f);
}

SampleBuffer InterfaceSounds::CountdownBeep() {
    SampleBuffer out(1, 0.3);
    // A sustain of 1 makes the decay time irrelevant: the level holds at 1 until the gate at 0.08
    // s, then fades through the rest of the buffer.
    Envelope envelope(0.002f, 10.0f, 1.0f, 0.05f, 0.08f);
    Oscillator fundamental(Oscillator::Shape::Sine);
    Oscillator second(Oscillator::Shape::Sine);
    Oscillator third(Oscillator::Shape::Sine);
    out.Render(0, out.seconds(), 0, [&](float) {
        const float tone =
            fundamental.Next(880.0f) + 0.15f * second.Next(1760.0f) + 0.05f * third.Next(2640.0f);
        return tone * envelope.Next();
    });
    out.FinishEffect(0.6f);
    return out;
}

SampleBuffer InterfaceSounds::WaveWarning() {
    SampleBuffer out(1, 1.3);
    const double toneSeconds = 0.2;
    for (int tone = 0; tone < 6; ++tone) {
        const float pitch = tone % 2 == 0 ? 880.0f : 659.3f;
        // Made anew for each tone, because an envelope runs only once. The gate leaves 0.04 s of
        // the 0.2 s slot for the release, which separates the tones.
        Envelope envelope(0.005f, 10.0f, 1.0f, 0.02f, 0.16f);
        Oscillator sawA(Oscillator::Shape::Saw);
        Oscillator sawB(Oscillator::Shape::Saw, 0.5f, 0.5f);
        Oscillator sub(Oscillator::Shape::Pulse, 0.5f);
        StateVariableFilter filter(1.0f);
        out.Render(tone * toneSeconds, toneSeconds, 0, [&](float) {
            // The saws are 0.4% below and above the pitch, so at 880 Hz they beat about 7 times a
            // second. The sub stays at 110 Hz under both pitches.
            const float horn =
                sawA.Next(pitch * 0.996f) + sawB.Next(pitch * 1.004f) + 0.5f * sub.Next(110.0f);
            return filter.LowPass(horn, 2500.0f) * envelope.Next();
        });
    }
    out.FinishEffect(0.7f);
    return out;
}

}  // namespace sfxgen
