/*
 * Renders the tune as five parts, each a function that walks the bars or the melody table and adds
 * its notes to the same Song. Positions and lengths are in steps of a sixteenth, 0.15625 s at 96
 * beats a minute, so 8 bars of 16 steps last 20 s. The accompaniment stops early in the last bar
 * to mark the end of the loop.
 */
#include "tools/sfxgen/MenuTheme.h"

#include "tools/sfxgen/Drums.h"
#include "tools/sfxgen/Song.h"
#include "tools/sfxgen/Tones.h"

namespace sfxgen {
namespace {

// Fmaj7 G7 Em7 Am7 | Dm7 G7 Cmaj7 C: the last bar rests on the tonic and leads back to the start.
const Song::Chord chords[] = {
    {{53, 57, 60, 64}, 41}, {{55, 59, 62, 65}, 43}, {{52, 55, 59, 62}, 40}, {{55, 57, 60, 64}, 45},
    {{53, 57, 60, 62}, 38}, {{53, 55, 59, 62}, 43}, {{52, 55, 59, 60}, 36}, {{52, 55, 60, 64}, 36},
};

// Mostly the C major pentatonic, so it floats over every chord.
const Song::MelodyNote melody[] = {
    {0, 4, 2, 69},  {0, 6, 2, 72},  {0, 8, 6, 76},  {0, 14, 2, 74}, {1, 0, 6, 74},  {1, 6, 2, 72},
    {1, 8, 2, 74},  {1, 10, 6, 79}, {2, 0, 8, 76},  {2, 8, 2, 74},  {2, 10, 2, 71}, {2, 12, 4, 67},
    {3, 0, 10, 69}, {3, 12, 2, 72}, {3, 14, 2, 74}, {4, 0, 4, 76},  {4, 4, 2, 74},  {4, 6, 2, 72},
    {4, 8, 4, 69},  {4, 12, 4, 72}, {5, 0, 6, 74},  {5, 6, 2, 79},  {5, 8, 4, 77},  {5, 12, 2, 76},
    {5, 14, 2, 74}, {6, 0, 8, 76},  {6, 8, 4, 79},  {6, 12, 2, 76}, {6, 14, 2, 74}, {7, 0, 11, 72},
};

// Also the number of rows read from chords, so the two must change together; the melody's bar
// numbers must stay below it.
constexpr int bars = 8;
constexpr int lastBar = bars - 1;

void PlayChords(Song& song) {
    // Piano stabs on one, the "and" of two, and three-and: a gentle push without a backbeat.
    const double stabs[][2] = {{0, 6}, {6, 4}, {10, 6}};
    for (int bar = 0; bar < bars; ++bar) {
        for (const auto& stab : stabs) {
            const bool ending = bar == lastBar;
            // The last bar keeps only the stab on one, held for 12 steps instead of 6.
            if (ending && stab[0] > 0) {
                continue;
            }
            for (float tone : chords[bar].tones) {
                Tones::Keys(song.buffer(), song.At(bar, stab[0], ending ? 12 : stab[1], tone, 0.2f, 0.15f));
            }
        }
    }
}

void PlayArpeggio(Song& song) {
    // Indexes into the chord's four tones: up, back down and up again over one bar of eighths.
    const int order[] = {0, 1, 2, 3, 2, 1, 2, 3};
    unsigned seed = 11;
    for (int bar = 0; bar < bars; ++bar) {
        // Six eighths end at step 12, together with the closing piano chord.
        const int steps = bar == lastBar ? 6 : 8;
        for (int eighth = 0; eighth < steps; ++eighth) {
            const float pitch = chords[bar].tones[order[eighth]] + 12.0f;
            const float pan = eighth % 2 == 0 ? -0.45f : 0.45f;
            // A new seed for each note keeps the plucks from sharing the same noise. The parts
            // start their counters far apart: this one uses 12 to 73, the drums start above 101
            // and the flute above 501.
            Tones::Pluck(song.buffer(), song.At(bar, eighth * 2, 2, pitch, 0.65f, pan), ++seed);
        }
    }
}

void PlayBass(Song& song) {
    for (int bar = 0; bar < lastBar; ++bar) {
        const float root = chords[bar].bass;
        Tones::Bass(song.buffer(), song.At(bar, 0, 5, root, 0.8f));
        Tones::Bass(song.buffer(), song.At(bar, 6, 2, root, 0.6f));
        // The fifth above the root, followed by the octave at step 14. Over the first chord the
        // bar runs 41, 41, 48, 53.
        Tones::Bass(song.buffer(), song.At(bar, 10, 3, root + 7.0f, 0.7f));
        Tones::Bass(song.buffer(), song.At(bar, 14, 2, root + 12.0f, 0.55f));
    }
    // The last bar has its own line, C and then E. The E, 40, lies a semitone below the 41 that
    // opens the loop, so it leads back into it.
    Tones::Bass(song.buffer(), song.At(lastBar, 0, 6, 36, 0.8f));
    Tones::Bass(song.buffer(), song.At(lastBar, 8, 3, 40, 0.7f));
}

void PlayDrums(Song& song) {
    unsigned seed = 101;
    SampleBuffer& out = song.buffer();
    for (int bar = 0; bar < bars; ++bar) {
        const bool ending = bar == lastBar;
        song.Pattern(bar, ending ? "x.......x......." : "x.........x.....",
                     [&](double at, float accent) { Drums::Kick(out, at, 0.75f * accent); });
        // Snare and shaker draw from one counter, so adding or removing a hit changes the seeds,
        // and with them the exact noise, of the hits after it.
        song.Pattern(bar, "....x.......x...",
                     [&](double at, float accent) { Drums::Snare(out, at, 0.32f * accent, ++seed); });
        // One character per step, 16 to a bar, with a dot for silence. The shaker plays eighths,
        // and in the last bar it stops after step 10.
        song.Pattern(bar, ending ? "o.x.o.x.o.x....." : "o.x.o.x.o.x.o.x.",
                     [&](double at, float accent) { Drums::Shaker(out, at, 0.28f * accent, 0.3f, ++seed); });
    }
}

void PlayMelody(Song& song) {
    unsigned seed = 501;
    for (const Song::MelodyNote& note : melody) {
        Tones::Flute(song.buffer(), song.At(note.bar, note.step, note.length, note.pitch, 0.42f, -0.1f),
                     ++seed);
    }
}

}  // namespace

SampleBuffer MenuTheme::Render() {
    Song song(96.0, bars);
    PlayChords(song);
    PlayArpeggio(song);
    PlayBass(song);
    PlayDrums(song);
    PlayMelody(song);
    return song.Finish(0.8f);
}

}  // namespace sfxgen
