/*
 * Turns one note, or one chord, into samples added to a buffer. Each instrument sets up its
 * oscillators, filters and envelopes as locals, so no sound state passes from one note to the
 * next, and gives SampleBuffer::Render a lambda that is called once per frame in time order. The
 * generators step forward with each call, so a lambda has to call each of them once per frame to
 * keep pitch and timing right. The span rendered is the note's length plus the envelope's tail.
 */
#include "tools/sfxgen/Tones.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "tools/sfxgen/Decay.h"
#include "tools/sfxgen/Envelope.h"
#include "tools/sfxgen/FastMath.h"
#include "tools/sfxgen/Noise.h"
#include "tools/sfxgen/Note.h"
#include "tools/sfxgen/Oscillator.h"
#include "tools/sfxgen/SampleBuffer.h"
#include "tools/sfxgen/StateVariableFilter.h"

namespace sfxgen {
namespace {

Envelope ShapeOf(const Note& note, float attack, float decay, float sustain, float release) {
    return Envelope(attack, decay, sustain, release, static_cast<float>(note.length));
}

double SoundingSeconds(const Note& note, const Envelope& envelope) {
    // Render stops calling the voice when the span ends, so a span of note.length alone would cut
    // off the release.
    return note.length + envelope.TailSeconds();
}

// A vibrato that fades in after the note's first moments, as a player's would.
float Vibrato(float t, float delay, float depthSemitones, float rate) {
    // With a delay of 0.15 s the depth is zero up to 0.15 s, half at 0.275 s and full from 0.4 s
    // on.
    const float fadeIn = std::fmin(1.0f, std::fmax(0.0f, (t - delay) / 0.25f));
    // The constant is ln(2)/12, which turns semitones into an exponent: a depth of 0.22 swings the
    // frequency by a factor of up to about 1.0128 either way.
    return FastMath::Exp(0.0577623f * depthSemitones * fadeIn * FastMath::SinCycles(rate * t));
}

// Phase modulation: a sine carrier whose phase is pushed by modulation (in cycles).
class PhaseModulated {
public:
    float Next(float frequency, float modulation) {
        phase += frequency / SampleBuffer::sampleRate;
        // One subtraction is enough while frequency stays below the sample rate. Wrapping keeps
        // the phase small, so a long note loses no float precision; modulation is left out of the
        // stored phase, so it cannot make the pitch drift.
        phase -= phase >= 1.0f ? 1.0f : 0.0f;
        return FastMath::SinCycles(phase + modulation);
    }

private:
    float phase = 0.0f;
};

}  // namespace

void Tones::Bass(SampleBuffer& out, const Note& note) {
    Envelope envelope = ShapeOf(note, 0.004f, 0.18f, 0.65f, 0.035f);
    Decay filterSweep(0.09f);
    Oscillator saw(Oscillator::Shape::Saw);
    Oscillator sub(Oscillator::Shape::Sine);
    StateVariableFilter filter(1.1f);
    const float pitch = note.Frequency();
    out.Render(note.start, SoundingSeconds(note, envelope), note.pan, [&](float) {
        // Velocity sets how far the filter opens as well as the loudness: with the sweep at 1 the
        // cutoff is 1820 Hz at full velocity and 1020 Hz at half, and it falls towards 220 Hz.
        const float cutoff = 220.0f + 1600.0f * note.velocity * filterSweep.Next();
        const float tone = filter.LowPass(saw.Next(pitch) * 0.6f, cutoff) + sub.Next(pitch) * 0.55f;
        // The envelope and velocity come after the saturation, so the amount of distortion does
        // not fall as the note fades.
        return FastMath::Tanh(1.3f * tone) * envelope.Next() * note.velocity;
    });
}

void Tones::Pad(SampleBuffer& out, const Note& timing, std::span<const float> pitches) {
    // Each side renders on its own, detuned against the other, which makes the width. The
    // filter is shared by the chord's saws: one filter per side instead of one per note.
    const float sides[][3] = {{-0.6f, 0.9965f, 0.0f}, {0.6f, 1.0035f, 0.37f}};
    // A row holds the pan, the frequency factor and an offset used by the saws and the filter
    // sweep. A 440 Hz tone becomes 438.46 Hz on one side and 441.54 Hz on the other.
    for (const auto& side : sides) {
        // Made afresh for each side, because rendering the first side uses the envelope up.
        Envelope envelope = ShapeOf(timing, 0.22f, 1.2f, 0.75f, 0.25f);
        std::vector<Oscillator> saws;
        std::vector<float> frequencies;
        for (float pitch : pitches) {
            saws.emplace_back(Oscillator::Shape::Saw, 0.5f,
                              side[2] + 0.13f * static_cast<float>(saws.size()));
            frequencies.push_back(Note::FrequencyOf(pitch) * side[1]);
        }
        StateVariableFilter filter(0.6f);
        out.Render(timing.start, SoundingSeconds(timing, envelope), side[0], [&](float t) {
            float chord = 0.0f;
            for (size_t voice = 0; voice < saws.size(); ++voice) {
                // The sum is not divided by the number of pitches, so a fuller chord is louder.
                chord += saws[voice].Next(frequencies[voice]);
            }
            // Moves between 400 and 1400 Hz, one cycle in about 3.3 s, starting over with each
            // chord because t does.
            const float cutoff = 900.0f + 500.0f * FastMath::SinCycles(0.3f * t + side[2]);
            return filter.LowPass(chord, cutoff) * envelope.Next() * timing.velocity;
        });
    }
}

void Tones::Pluck(SampleBuffer& out, const Note& note, unsigned seed) {
    // The averaging in the loop delays by half a sample; the rest is read between two samples.
    const float period = SampleBuffer::sampleRate / note.Frequency() - 0.5f;
    // At 441 Hz the period is 100 samples, so the delay wanted is 99.5: whole is 99 and fraction
    // 0.5. Reading there and one sample earlier, then averaging, gives the full 100.
    const auto whole = static_cast<size_t>(period);
    const float fraction = period - static_cast<float>(whole);
    Envelope damper = ShapeOf(note, 0.0f, 1.0f, 1.0f, 0.06f);
    const double seconds = SoundingSeconds(note, damper);
    // Holds the string's entire output instead of a circular delay, so the feedback below can
    // index straight back into it.
    std::vector<float> line(SampleBuffer::FrameAt(seconds) + 1, 0.0f);
    Noise pick(seed);
    StateVariableFilter soften(0.5f);
    // A harder pick is also brighter: 5000 Hz at velocity 1, 3250 Hz at 0.5.
    const float brightness = 1500.0f + 3500.0f * note.velocity;
    std::vector<float> excitation(whole + 1);
    for (float& sample : excitation) {
        sample = soften.LowPass(pick.Next(), brightness);
    }
    // The pick's offset would circulate in the string for as long as it rings, so it is removed;
    // the pick is then scaled to full strength, as filtering left it weak.
    const float offset =
        std::accumulate(excitation.begin(), excitation.end(), 0.0f) / static_cast<float>(whole + 1);
    // Starts above zero so that a silent excitation does not cause a division by zero.
    float strongest = 1e-6f;
    for (float& sample : excitation) {
        sample -= offset;
        strongest = std::max(strongest, std::abs(sample));
    }
    for (size_t index = 0; index < line.size(); ++index) {
        float sample = index <= whole ? excitation[index] / strongest : 0.0f;
        // The oldest sample read is index - whole - 2, which would wrap around as an unsigned
        // value at any smaller index.
        if (index > whole + 1) {
            const float delayed =
                (1.0f - fraction) * line[index - whole] + fraction * line[index - whole - 1];
            const float previous =
                (1.0f - fraction) * line[index - whole - 1] + fraction * line[index - whole - 2];
            // The average dulls high partials faster than low ones, and 0.996 is the loss per
            // trip: a low partial keeps roughly 67% after 100 trips.
            sample += 0.996f * 0.5f * (delayed + previous);
        }
        line[index] = sample;
    }
    size_t index = 0;
    out.Render(note.start, seconds, note.pan,
               [&](float) { return line[index++] * damper.Next() * note.velocity; });
}

void Tones::Lead(SampleBuffer& out, const Note& note) {
    Envelope envelope = ShapeOf(note, 0.008f, 0.25f, 0.7f, 0.07f);
    Decay brightness(0.12f);
    Oscillator pulse(Oscillator::Shape::Pulse, 0.3f);
    Oscillator saw(Oscillator::Shape::Saw, 0.5f, 0.2f);
    StateVariableFilter filter(0.9f);
    const float pitch = note.Frequency();
    out.Render(note.start, SoundingSeconds(note, envelope), note.pan, [&](float t) {
        const float bent = pitch * Vibrato(t, 0.15f, 0.22f, 5.6f);
        // Both oscillators follow the same bent pitch, so the detuning ratio holds through the
        // vibrato.
        const float tone = 0.55f * pulse.Next(bent) + 0.35f * saw.Next(bent * 1.004f);
        const float cutoff = 1800.0f + 2400.0f * brightness.Next();
        return filter.LowPass(tone, cutoff) * envelope.Next() * note.velocity;
    });
}

void Tones::Flute(SampleBuffer& out, const Note& note, unsigned seed) {
    Envelope envelope = ShapeOf(note, 0.05f, 0.4f, 0.85f, 0.1f);
    Oscillator body(Oscillator::Shape::Sine);
    Oscillator octave(Oscillator::Shape::Triangle);
    Noise breath(seed);
    StateVariableFilter breathBand(2.0f);
    const float pitch = note.Frequency();
    // The breath sits an octave up and does not follow the vibrato, so its filter stays tuned.
    const float breathPitch = pitch * 2.0f;
    out.Render(note.start, SoundingSeconds(note, envelope), note.pan, [&](float t) {
        const float bent = pitch * Vibrato(t, 0.2f, 0.18f, 5.0f);
        const float air = breathBand.BandPass(breath.Next(), breathPitch) * 0.12f;
        const float tone = body.Next(bent) * 0.8f + octave.Next(bent * 2.0f) * 0.12f + air;
        return tone * envelope.Next() * note.velocity;
    });
}

void Tones::Keys(SampleBuffer& out, const Note& note) {
    Envelope envelope = ShapeOf(note, 0.002f, 1.1f, 0.25f, 0.2f);
    Decay mellowing(0.35f);
    Decay strikeFade(0.05f);
    Oscillator modulator(Oscillator::Shape::Sine);
    Oscillator tine(Oscillator::Shape::Sine);
    PhaseModulated carrier;
    const float pitch = note.Frequency();
    out.Render(note.start, SoundingSeconds(note, envelope), note.pan, [&](float) {
        // Modulation depth in cycles of the carrier: bright at the strike, mellow as it rings.
        const float depth = 0.25f * mellowing.Next() + 0.05f;
        // The strike is a separate partial at seven times the pitch (3080 Hz for 440 Hz), added
        // outside the modulation with its own, shorter fade.
        const float strike = tine.Next(pitch * 7.0f) * 0.12f * strikeFade.Next();
        // The modulator runs at the carrier's own pitch, so the sidebands fall on whole multiples
        // of it and the tone stays harmonic.
        const float tone = carrier.Next(pitch, depth * modulator.Next(pitch)) + strike;
        return tone * envelope.Next() * note.velocity;
    });
}

void Tones::Bell(SampleBuffer& out, const Note& note) {
    // With a sustain of zero, a longer note does not hold the bell at a steady level.
    Envelope envelope = ShapeOf(note, 0.001f, 0.5f, 0.0f, 0.3f);
    Decay strikeFade(0.12f);
    Oscillator modulator(Oscillator::Shape::Sine);
    PhaseModulated carrier;
    const float pitch = note.Frequency();
    out.Render(note.start, SoundingSeconds(note, envelope), note.pan, [&](float) {
        // The 3.5 ratio puts sidebands between the harmonics: a 440 Hz note gets 1980 Hz and 1100
        // Hz, 4.5 and 2.5 times its pitch.
        const float modulation = 0.35f * strikeFade.Next() * modulator.Next(pitch * 3.5f);
        return carrier.Next(pitch, modulation) * envelope.Next() * note.velocity;
    });
}

}  // namespace sfxgen
