/*
 * Adds five parts to one Song of 16 bars. At 140 beats a minute a step, a sixteenth, is about
 * 0.107 s, so the loop lasts about 27.4 s. The arpeggio and the denser hats wait for the second
 * half. In the last bar the pad, bass and melody are held no further than step 8, and a snare run
 * fills the space before the loop repeats.
 */
#include "tools/sfxgen/RidingTheme.h"

#include "tools/sfxgen/Drums.h"
#include "tools/sfxgen/Song.h"
#include "tools/sfxgen/Tones.h"

namespace sfxgen {
namespace {

// Four tones from low to high, then the bass note, all as MIDI numbers. The voicings stay between
// 50 and 64, so the harmony moves by small steps while the bass does the leaping.
constexpr Song::Chord em{{52, 55, 59, 64}, 40};
constexpr Song::Chord c{{52, 55, 60, 64}, 36};
constexpr Song::Chord g{{50, 55, 59, 62}, 43};
constexpr Song::Chord d{{50, 54, 57, 62}, 38};
constexpr Song::Chord am{{52, 57, 60, 64}, 45};
constexpr Song::Chord b7{{51, 54, 57, 59}, 35};
constexpr Song::Chord bm{{50, 54, 59, 62}, 35};

// Em C G D | Em C Am B7 | C D Bm Em | C D B7 B7: the closing B7 pulls back to the opening Em.
constexpr Song::Chord chords[] = {em, c, g, d, em, c, am, b7, c, d, bm, em, c, d, b7, b7};

// Must match the number of entries in chords, which the parts index by bar.
constexpr int bars = 16;
constexpr int secondHalf = 8;
constexpr int lastBar = bars - 1;

// Bar, step, length in steps and MIDI pitch. The notes follow one another without overlapping, so
// a length must not reach past the next note's start.
const Song::MelodyNote melody[] = {
    {0, 0, 2, 71},  {0, 2, 2, 76},   {0, 4, 2, 78},   {0, 6, 4, 79},   {0, 10, 2, 78},  {0, 12, 2, 76},
    {0, 14, 2, 74}, {1, 0, 6, 76},   {1, 6, 2, 71},   {1, 8, 4, 72},   {1, 12, 4, 76},  {2, 0, 4, 74},
    {2, 4, 2, 71},  {2, 6, 2, 74},   {2, 8, 6, 79},   {2, 14, 2, 78},  {3, 0, 4, 81},   {3, 4, 4, 78},
    {3, 8, 6, 74},  {4, 0, 2, 71},   {4, 2, 2, 76},   {4, 4, 2, 78},   {4, 6, 4, 79},   {4, 10, 2, 78},
    {4, 12, 2, 76}, {4, 14, 2, 74},  {5, 0, 4, 76},   {5, 4, 4, 79},   {5, 8, 4, 81},   {5, 12, 4, 79},
    {6, 0, 4, 76},  {6, 4, 2, 72},   {6, 6, 2, 76},   {6, 8, 4, 81},   {6, 12, 2, 79},  {6, 14, 2, 78},
    {7, 0, 6, 78},  {7, 6, 2, 75},   {7, 8, 8, 71},   {8, 0, 3, 79},   {8, 3, 3, 79},   {8, 6, 2, 76},
    {8, 8, 4, 79},  {8, 12, 4, 81},  {9, 0, 3, 78},   {9, 3, 3, 78},   {9, 6, 2, 74},   {9, 8, 4, 78},
    {9, 12, 4, 81}, {10, 0, 6, 83},  {10, 6, 2, 81},  {10, 8, 4, 78},  {10, 12, 4, 74}, {11, 0, 8, 76},
    {11, 8, 2, 79}, {11, 10, 2, 78}, {11, 12, 2, 76}, {11, 14, 2, 74}, {12, 0, 3, 79},  {12, 3, 3, 79},
    {12, 6, 2, 76}, {12, 8, 4, 79},  {12, 12, 4, 81}, {13, 0, 3, 78},  {13, 3, 3, 81},  {13, 6, 2, 83},
    {13, 8, 4, 81}, {13, 12, 4, 78}, {14, 0, 4, 75},  {14, 4, 4, 78},  {14, 8, 4, 81},  {14, 12, 4, 83},
    {15, 0, 8, 83},
};

void PlayPad(Song& song) {
    for (int bar = 0; bar < bars; ++bar) {
        const double length = bar == lastBar ? 8 : 15.5;
        // The pad sounds the whole chord from the tones passed at the end; the 0 in the note's
        // pitch is only a filler.
        Tones::Pad(song.buffer(), song.At(bar, 0, length, 0, 0.16f), chords[bar].tones);
    }
}

void PlayBass(Song& song) {
    // Driving eighths on the root, jumping an octave on the offbeats of two and four.
    const float lift[] = {0, 0, 0, 12, 0, 0, 0, 12};
    for (int bar = 0; bar < bars; ++bar) {
        // Four eighths fill 8 steps, the length of the last pad chord and melody note.
        const int eighths = bar == lastBar ? 4 : 8;
        for (int eighth = 0; eighth < eighths; ++eighth) {
            const float velocity = eighth % 2 == 0 ? 0.95f : 0.75f;
            // Each note is held for 1.5 of its 2 steps; the gap keeps repeated roots apart.
            Tones::Bass(song.buffer(),
                        song.At(bar, eighth * 2, 1.5, chords[bar].bass + lift[eighth], velocity));
        }
    }
}

void PlayArpeggio(Song& song) {
    const int order[] = {0, 1, 2, 3};
    unsigned seed = 7;
    // Runs over bars 8 to 14 and leaves the last bar free for the snare run.
    for (int bar = secondHalf; bar < lastBar; ++bar) {
        for (int step = 0; step < Song::stepsPerBar; ++step) {
            // The chord is climbed four times a bar, by turns one and two octaves up. Over C, the
            // tones 52 55 60 64 become 64 67 72 76 and then 76 79 84 88.
            const float pitch = chords[bar].tones[order[step % 4]] + (step % 8 < 4 ? 12.0f : 24.0f);
            const float pan = step % 2 == 0 ? -0.5f : 0.5f;
            // The first of every four notes is louder, which marks the beat within the even
            // sixteenths.
            Tones::Pluck(song.buffer(), song.At(bar, step, 1, pitch, step % 4 == 0 ? 0.6f : 0.42f, pan),
                         ++seed);
        }
    }
}

void PlayDrums(Song& song) {
    SampleBuffer& out = song.buffer();
    unsigned seed = 301;
    // The last bar is left out here and gets its own patterns after the loop.
    for (int bar = 0; bar < lastBar; ++bar) {
        song.Pattern(bar, "x...x...x...x...",
                     [&](double at, float accent) { Drums::Kick(out, at, 0.6f * accent); });
        song.Pattern(bar, "....x.......x...",
                     [&](double at, float accent) { Drums::Snare(out, at, 0.38f * accent, ++seed); });
        // From bar 8 on the hats add hits between the offbeats, along with the entry of the
        // arpeggio.
        const bool busy = bar >= secondHalf;
        song.Pattern(bar, busy ? "o.xoo.xoo.xoo.x." : "..x...x...x...x.", [&](double at, float accent) {
            Drums::HiHat(out, at, 0.22f * accent, false, 0.35f, ++seed);
        });
        // Every second bar ends with an open hat. AtStep counts from the start of the song, so in
        // bar 1 this is step 30. A closed hat falls on the same step, on the other side of the
        // stereo field.
        if (bar % 2 == 1) {
            Drums::HiHat(out, song.AtStep(bar * Song::stepsPerBar + 14), 0.16f, true, -0.3f, ++seed);
        }
    }
    // The last bar breaks down to a snare run, so the loop's seam falls in a breath.
    song.Pattern(lastBar, "x...x...........",
                 [&](double at, float accent) { Drums::Kick(out, at, 0.6f * accent); });
    // The run begins at step 8, as the held notes are let go, and its last hit is on step 13,
    // leaving two steps without a new hit before the repeat.
    song.Pattern(lastBar, "....x...oxoxxx..",
                 [&](double at, float accent) { Drums::Snare(out, at, 0.34f * accent, ++seed); });
}

void PlayMelody(Song& song) {
    for (const Song::MelodyNote& note : melody) {
        // Letting go 0.3 steps early separates repeated pitches: the two 79s that open bar 8 are
        // held for 2.7 steps each and are heard as two notes.
        Tones::Lead(song.buffer(), song.At(note.bar, note.step, note.length - 0.3, note.pitch, 0.45f, 0.1f));
    }
}

}  // namespace

SampleBuffer RidingTheme::Render() {
    Song song(140.0, bars);
    PlayPad(song);
    PlayBass(song);
    PlayArpeggio(song);
    PlayDrums(song);
    PlayMelody(song);
    // Finish comes after all parts, since it turns the complete mix into the returned buffer.
    return song.Finish(0.8f);
}

}  // namespace sfxgen
