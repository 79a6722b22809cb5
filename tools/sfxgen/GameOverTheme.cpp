/*
 * Builds a four-bar piece by letting three functions add their notes to one Song, which turns bar
 * and step positions into times. At 72 beats a minute a step, a sixteenth, lasts about 0.208 s, so
 * the 64 steps take 13.3 s. The last bar is thinner in every part, which leaves room before a
 * repeat.
 */
#include "tools/sfxgen/GameOverTheme.h"

#include "tools/sfxgen/Drums.h"
#include "tools/sfxgen/Song.h"
#include "tools/sfxgen/Tones.h"

namespace sfxgen {
namespace {

// Am F Dm E.
constexpr Song::Chord chords[] = {
    {{57, 60, 64, 69}, 45},
    {{53, 57, 60, 65}, 41},
    {{50, 53, 57, 62}, 38},
    {{52, 56, 59, 64}, 40},
};

constexpr int bars = 4;
constexpr int lastBar = bars - 1;

// Bar, step, length in steps and MIDI pitch; bars and steps count from 0. The last note starts at
// step 8 of the last bar and is held to step 13.
const Song::MelodyNote melody[] = {
    {0, 0, 6, 76},  {0, 6, 2, 74},  {0, 8, 4, 72}, {0, 12, 4, 71}, {1, 0, 8, 69},
    {1, 8, 4, 72},  {1, 12, 4, 69}, {2, 0, 6, 74}, {2, 6, 2, 76},  {2, 8, 4, 77},
    {2, 12, 2, 76}, {2, 14, 2, 74}, {3, 0, 4, 76}, {3, 4, 4, 71},  {3, 8, 5, 68},
};

void PlayChords(Song& song) {
    for (int bar = 0; bar < bars; ++bar) {
        const double padLength = bar == lastBar ? 12 : 15.5;
        const std::array<float, 4>& tones = chords[bar].tones;
        // The pad lies an octave below the keys. It takes its pitches from this array, so the note
        // passed with it has pitch 0 and carries only time, loudness and position.
        const float lower[] = {tones[0] - 12.0f, tones[1] - 12.0f, tones[2] - 12.0f, tones[3] - 12.0f};
        Tones::Pad(song.buffer(), song.At(bar, 0, padLength, 0, 0.1f), lower);
        // A broken chord, one tone each beat, left to ring.
        for (int beat = 0; beat < 4; ++beat) {
            // In the last bar the lengths are 12, 8, 4 and 0 steps, so each tone is held until
            // step 12. Elsewhere a tone lasts 8 steps, and the one on the fourth beat reaches 4
            // steps into the next bar.
            const double length = bar == lastBar ? 12 - beat * 4 : 8;
            const float pan = -0.3f + 0.2f * static_cast<float>(beat);
            Tones::Keys(song.buffer(), song.At(bar, beat * 4, length, chords[bar].tones[beat], 0.3f, pan));
        }
        Tones::Bass(song.buffer(), song.At(bar, 0, bar == lastBar ? 11 : 14, chords[bar].bass, 0.5f));
    }
}

void PlayHeartbeat(Song& song) {
    for (int bar = 0; bar < bars; ++bar) {
        song.Pattern(bar, bar == lastBar ? "x..x............" : "x..x....x..x....",
                     [&](double at, float accent) { Drums::Kick(song.buffer(), at, 0.4f * accent); });
    }
}

void PlayMelody(Song& song) {
    for (const Song::MelodyNote& note : melody) {
        Tones::Bell(song.buffer(), song.At(note.bar, note.step, note.length, note.pitch, 0.45f, 0.15f));
        // The flute doubles the bell an octave lower, on the other side. Its seed comes from the
        // note's position, 57 for bar 3 step 8, so it differs from note to note and is never 0.
        Tones::Flute(song.buffer(),
                     song.At(note.bar, note.step, note.length - 0.5, note.pitch - 12.0f, 0.2f, -0.2f),
                     static_cast<unsigned>(note.bar * 16 + note.step) + 1);
    }
}

}  // namespace

SampleBuffer GameOverTheme::Render() {
    Song song(72.0, bars);
    PlayChords(song);
    PlayHeartbeat(song);
    PlayMelody(song);
    return song.Finish(0.7f);
}

}  // namespace sfxgen
