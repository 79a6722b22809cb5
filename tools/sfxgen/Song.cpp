#include "tools/sfxgen/Song.h"

#include <cmath>

namespace sfxgen {
namespace {

// Room after the last bar for the notes still ringing there.
constexpr double tailSeconds = 4.0;

}  // namespace

Song::Song(double beatsPerMinute, int bars)
    : barCount(bars),
      stepSeconds(60.0 / beatsPerMinute / 4.0),
      stereo(2, bars * stepsPerBar * stepSeconds + tailSeconds) {}

Note Song::At(int bar, double step, double lengthSteps, float pitch, float velocity, float pan) const {
    return {AtStep(bar * stepsPerBar + step), Steps(lengthSteps), pitch, velocity, pan};
}

void Song::Pattern(int bar, std::string_view steps, const std::function<void(double, float)>& hit) const {
    for (size_t step = 0; step < steps.size(); ++step) {
        const double start = AtStep(bar * stepsPerBar + static_cast<double>(step));
        if (steps[step] == 'x') {
            hit(start, 1.0f);
        } else if (steps[step] == 'o') {
            hit(start, 0.55f);
        }
    }
}

SampleBuffer Song::Finish(float peak) {
    stereo.FoldInto(SampleBuffer::FrameAt(AtStep(barCount * stepsPerBar)));
    stereo.SubtractMean();
    stereo.NormalizeTo(peak);
    // The first play starts from silence and a last play may stop at the end; a few
    // milliseconds of ramp keep both from clicking while the loop itself stays seamless.
    stereo.FadeEdges(0.003);
    return stereo;
}

}  // namespace sfxgen
