#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "tools/sfxgen/Note.h"
#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

// A loop of whole bars in 4/4 at a tempo, with a grid of sixteenth steps to place notes on.
// Notes may ring past the loop's end; Finish folds those tails back onto its start, so the loop
// repeats without a seam.
class Song {
public:
    static constexpr int stepsPerBar = 16;

    // A chord as four MIDI pitches to voice it with, and the bass note under it.
    struct Chord {
        std::array<float, 4> tones;
        float bass;
    };
    // A melody note: bar, step within it, length in steps, MIDI pitch.
    struct MelodyNote {
        int bar;
        double step;
        double length;
        float pitch;
    };

    Song(double beatsPerMinute, int bars);

    // Seconds from the loop's start to a sixteenth step (steps count on across bars).
    double AtStep(double step) const { return step * stepSeconds; }
    // Seconds that a number of sixteenth steps last.
    double Steps(double count) const { return count * stepSeconds; }
    SampleBuffer& buffer() { return stereo; }
    // A note placed on the grid: bar, step within it and length in steps.
    Note At(int bar, double step, double lengthSteps, float pitch, float velocity, float pan = 0.0f) const;

    // Calls hit(start, accent) for every step of a bar whose pattern letter is 'x' (accent 1) or
    // 'o' (a softer ghost note, accent 0.55); any other letter is a rest. One letter per step.
    void Pattern(int bar, std::string_view steps, const std::function<void(double, float)>& hit) const;

    // The finished loop at a given peak level, with its tails folded in.
    SampleBuffer Finish(float peak);

private:
    int barCount;
    double stepSeconds;
    SampleBuffer stereo;
};

}  // namespace sfxgen
