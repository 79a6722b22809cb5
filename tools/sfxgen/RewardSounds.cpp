/*
 * Layers bell and lead notes, and for the level-up a noise sweep, into a mono buffer by
 * overlapping their start times. FinishEffect comes last, when all layers are in.
 */
#include "tools/sfxgen/RewardSounds.h"

#include <cmath>

#include "tools/sfxgen/Noise.h"
#include "tools/sfxgen/Note.h"
#include "tools/sfxgen/StateVariableFilter.h"
#include "tools/sfxgen/Tones.h"

namespace sfxgen {

SampleBuffer RewardSounds::PickUp() {
    SampleBuffer out(1, 0.6);
    // C6 E6 G6 C7.
    const float chime[] = {84, 88, 91, 96};
    for (int index = 0; index < 4; ++index) {
        // The notes start 0.05 s apart and grow louder from 0.6 to 0.9, so the chime peaks on its
        // top note.
        Tones::Bell(out, {index * 0.05, 0.05, chime[index], 0.6f + 0.1f * static_cast<float>(index)});
    }
    out.FinishEffect(0.6f);
    return out;
}

SampleBuffer RewardSounds::LevelUp() {
    SampleBuffer out(1, 1.1);
    Noise air(83);
    StateVariableFilter sweep(2.0f);
    out.Render(0, 0.5, 0, [&](float t) {
        const float rise = t / 0.5f;
        // Half a sine: the noise starts and ends at zero, without a click. The squared rise keeps
        // the sweep low at first: halfway it is at 1475 Hz of 5000.
        const float swell = std::sin(3.14159265f * rise);
        return sweep.BandPass(air.Next(), 300.0f + 4700.0f * rise * rise) * 0.5f * swell;
    });
    // C5 E5 G5 C6 E6 G6 climbing, then C6 E6 G6 together.
    const float climb[] = {72, 76, 79, 84, 88, 91};
    for (int index = 0; index < 6; ++index) {
        Tones::Lead(out, {index * 0.06, 0.05, climb[index], 0.5f});
    }
    for (float pitch : {84.0f, 88.0f, 91.0f}) {
        // Six climbing notes 0.06 s apart put the chord at 0.36 s, exactly where a seventh would
        // start.
        Tones::Bell(out, {0.36, 0.1, pitch, 0.5f});
    }
    out.FinishEffect(0.75f);
    return out;
}

}  // namespace sfxgen
