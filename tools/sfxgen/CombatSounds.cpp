/*
 * Synthesizes the fight's sound effects from oscillators, filtered noise and exponential decays.
 * Each sound sets up its generators as locals, fills a mono buffer in a single Render pass and
 * hands it to FinishEffect. Blast and Thump are the noise and sine layers that several sounds
 * share. The generators carry state and move on one sample per Next(), so a value needed twice in
 * a sample is kept in a variable.
 */
#include "tools/sfxgen/CombatSounds.h"

#include <cmath>

#include "tools/sfxgen/Decay.h"
#include "tools/sfxgen/FastMath.h"
#include "tools/sfxgen/Noise.h"
#include "tools/sfxgen/Oscillator.h"
#include "tools/sfxgen/StateVariableFilter.h"

namespace sfxgen {
namespace {

// Linear fade-in that starts at 0, so a sound does not open with a click: with seconds = 0.0005, t
// = 0.00025 gives 0.5, and from 0.0005 on it stays at 1.
float Attack(float t, float seconds) {
    return std::fmin(1.0f, t / seconds);
}

// Filtered noise that falls from a bright to a dull cutoff: the body of every explosion.
class Blast {
public:
    Blast(unsigned seed, float fromHz, float toHz, float sweepSeconds, float fadeSeconds)
        : noise(seed), fromHz(fromHz), toHz(toHz), sweep(sweepSeconds), fade(fadeSeconds) {}

    // The cutoff starts at fromHz and nears toHz as the sweep decays. For 6000 to 200 Hz over 0.08
    // s, it is 200 + 5800 * 0.37, about 2330 Hz, after 0.08 s. Sweep and fade are separate, so the
    // noise can dull faster than it quietens.
    float Next() {
        const float cutoff = toHz + (fromHz - toHz) * sweep.Next();
        return filter.LowPass(noise.Next(), cutoff) * fade.Next();
    }

private:
    Noise noise;
    StateVariableFilter filter{0.8f};
    float fromHz;
    float toHz;
    Decay sweep;
    Decay fade;
};

// A sine falling in pitch and fading: the thump under hits and explosions.
class Thump {
public:
    Thump(float fromHz, float toHz, float pitchSeconds, float fadeSeconds)
        : fromHz(fromHz), toHz(toHz), pitchFall(pitchSeconds), fade(fadeSeconds) {}

    // Pitch glides as the cutoff in Blast does: 180 to 90 Hz over 0.03 s passes about 123 Hz at
    // 0.03 s.
    float Next() { return body.Next(toHz + (fromHz - toHz) * pitchFall.Next()) * fade.Next(); }

private:
    Oscillator body{Oscillator::Shape::Sine};
    float fromHz;
    float toHz;
    Decay pitchFall;
    Decay fade;
};

}  // namespace

SampleBuffer CombatSounds::PlayerShot() {
    // At 0.13 s the 0.035 s fade is down to about 2%, so a longer fade needs a longer buffer too.
    SampleBuffer out(1, 0.13);
    Oscillator zap(Oscillator::Shape::Pulse, 0.5f);
    StateVariableFilter tone(0.9f);
    Decay pitchFall(0.03f);
    Decay fade(0.035f);
    Noise snapNoise(17);
    StateVariableFilter snapFilter;
    Decay snapFade(0.006f);
    Thump punch(180.0f, 90.0f, 0.03f, 0.03f);
    out.Render(0, out.seconds(), 0, [&](float t) {
        const float pitch = 380.0f + 1600.0f * pitchFall.Next();
        // Read once and used for both cutoff and volume, so the tone dulls from 6000 towards 1500
        // Hz as it quietens. A second Next() would make the fade run twice as fast.
        const float level = fade.Next();
        const float body = tone.LowPass(zap.Next(pitch), 1500.0f + 4500.0f * level) * level;
        const float snap = snapFilter.HighPass(snapNoise.Next(), 3000.0f) * 0.35f * snapFade.Next();
        return (body + snap + 0.5f * punch.Next()) * Attack(t, 0.0005f);
    });
    out.FinishEffect(0.5f);
    return out;
}

SampleBuffer CombatSounds::EnemyShot() {
    SampleBuffer out(1, 0.22);
    Oscillator bloop(Oscillator::Shape::Triangle);
    Decay pitchFall(0.05f);
    Decay fade(0.06f);
    Noise puffNoise(29);
    StateVariableFilter puffFilter(1.5f);
    Decay puffFade(0.02f);
    out.Render(0, out.seconds(), 0, [&](float t) {
        // Falls from 900 towards 200 Hz, starting well under the player's 1980 Hz.
        const float pitch = 200.0f + 700.0f * pitchFall.Next();
        const float puff = puffFilter.BandPass(puffNoise.Next(), 800.0f) * 0.6f * puffFade.Next();
        return (bloop.Next(pitch) * fade.Next() + puff) * Attack(t, 0.002f);
    });
    out.FinishEffect(0.45f);
    return out;
}

SampleBuffer CombatSounds::EnemyHit() {
    SampleBuffer out(1, 0.16);
    // Inharmonic partials ring like struck sheet metal; the higher ones die first.
    struct Partial {
        Oscillator wave;
        Decay fade;
        float level;
    };
    Partial partials[] = {{Oscillator(Oscillator::Shape::Sine), Decay(0.05f), 1.0f},
                          {Oscillator(Oscillator::Shape::Sine, 0.5f, 0.2f), Decay(0.035f), 0.6f},
                          {Oscillator(Oscillator::Shape::Sine, 0.5f, 0.5f), Decay(0.025f), 0.4f},
                          {Oscillator(Oscillator::Shape::Sine, 0.5f, 0.7f), Decay(0.02f), 0.25f}};
    // Matched to partials by index; another partial needs an entry in both arrays and a higher
    // loop bound. The ratios to the first, about 2.4, 3.8 and 5.1, are not whole numbers, which
    // keeps the ring from sounding like a single note.
    const float frequencies[] = {620.0f, 1470.0f, 2330.0f, 3170.0f};
    Noise clickNoise(41);
    StateVariableFilter clickFilter(1.2f);
    Decay clickFade(0.004f);
    out.Render(0, out.seconds(), 0, [&](float t) {
        float ring = 0.0f;
        for (size_t index = 0; index < 4; ++index) {
            ring += partials[index].wave.Next(frequencies[index]) * partials[index].fade.Next() *
                    partials[index].level;
        }
        const float click = clickFilter.BandPass(clickNoise.Next(), 3000.0f) * clickFade.Next();
        return (ring * 0.5f + click) * Attack(t, 0.0005f);
    });
    out.FinishEffect(0.5f);
    return out;
}

SampleBuffer CombatSounds::EnemyDie() {
    SampleBuffer out(1, 0.6);
    Blast blast(53, 6000.0f, 200.0f, 0.08f, 0.14f);
    Thump thump(140.0f, 45.0f, 0.05f, 0.12f);
    Oscillator zap(Oscillator::Shape::Pulse, 0.5f);
    Decay zapFall(0.08f);
    out.Render(0, out.seconds(), 0, [&](float t) {
        // One decay drives both pitch and volume: at 0.37 the sparks are near 430 Hz and at 37% of
        // their level.
        const float fall = zapFall.Next();
        const float sparks = zap.Next(150.0f + 750.0f * fall) * 0.25f * fall;
        // The sum is driven into tanh, which rounds off the peaks where the layers coincide and
        // thickens the sound. The attack comes after it, so the opening still rises from 0.
        return FastMath::Tanh(2.0f * (blast.Next() + thump.Next() + sparks)) * Attack(t, 0.001f);
    });
    out.FinishEffect(0.75f);
    return out;
}

SampleBuffer CombatSounds::PlayerHit() {
    SampleBuffer out(1, 0.42);
    Thump thump(110.0f, 55.0f, 0.06f, 0.09f);
    Blast crunch(61, 2500.0f, 900.0f, 0.05f, 0.06f);
    Oscillator ouch(Oscillator::Shape::Pulse, 0.25f);
    StateVariableFilter ouchFilter(0.9f);
    // This and ouchFade advance only once the cry has begun, so it enters at its full 600 Hz and
    // level instead of partway down.
    Decay ouchBend(0.1f);
    Decay ouchFade(0.12f);
    out.Render(0, out.seconds(), 0, [&](float t) {
        // The cry starts a moment after the impact.
        const float cry = t < 0.012f
                              ? 0.0f
                              : ouchFilter.LowPass(ouch.Next(300.0f + 300.0f * ouchBend.Next()), 2500.0f) *
                                    0.45f * ouchFade.Next();
        return FastMath::Tanh(1.8f * (thump.Next() + 0.8f * crunch.Next() + cry)) * Attack(t, 0.001f);
    });
    out.FinishEffect(0.8f);
    return out;
}

SampleBuffer CombatSounds::PlayerDie() {
    SampleBuffer out(1, 1.8);
    Blast blast(67, 4000.0f, 150.0f, 0.35f, 0.45f);
    Thump rumble(60.0f, 35.0f, 0.4f, 0.5f);
    Oscillator voice(Oscillator::Shape::Pulse, 0.4f);
    StateVariableFilter voiceFilter(0.8f);
    Decay sinking(0.35f);
    // G4, E4, C4, then the C sinks an octave while it fades.
    const float motif[] = {392.0f, 329.6f, 261.6f};
    out.Render(0, out.seconds(), 0, [&](float t) {
        // Notes last 0.22 s: t = 0.5 gives index 2, the C, and from 0.66 s on the index is 3 or
        // more and the sinking takes over.
        const int noteIndex = static_cast<int>(t / 0.22f);
        float pitch = 261.6f;
        float level = 1.0f;
        if (noteIndex < 3) {
            pitch = motif[noteIndex];
            // Drops from 1 to 0.5 within a note and jumps back at the next, so the notes sound
            // struck separately. At t = 0.33, halfway through the second, it is 0.75.
            level = 1.0f - 0.5f * std::fmod(t, 0.22f) / 0.22f;
        } else {
            // The decay is first stepped here, so sink starts at 0 and the pitch carries on from
            // the held C without a jump. After 0.35 s sink is about 0.63, giving some 179 Hz at
            // 37% level.
            const float sink = 1.0f - sinking.Next();
            pitch = 261.6f * (1.0f - 0.5f * sink);
            level = 1.0f - sink;
        }
        const float melody = voiceFilter.LowPass(voice.Next(pitch), 2000.0f) * 0.35f * level;
        return FastMath::Tanh(1.5f * (blast.Next() + rumble.Next() + melody)) * Attack(t, 0.002f);
    });
    out.FinishEffect(0.85f);
    return out;
}

}  // namespace sfxgen
