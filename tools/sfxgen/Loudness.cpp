/*
 * Measures a clip in three stages: two filters in series weight each channel, the squared results
 * are summed into one power per frame, and a mean of those powers becomes a decibel figure.
 * Momentary and Integrated share the first and last stage and differ only in which frames they
 * average.
 */
#include "tools/sfxgen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {
namespace {

// 17640 frames at 44.1 kHz, with a step of 4410, so neighbouring windows share three quarters of
// their frames.
constexpr size_t windowFrames = SampleBuffer::sampleRate * 4 / 10;
constexpr size_t stepFrames = SampleBuffer::sampleRate / 10;
// The quietest level measured, so silence reads as a number and not as minus infinity.
constexpr double floorLoudness = -70.0;

// One second-order section in direct form I.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2) : b0(b0), b1(b1), b2(b2), a1(a1), a2(a2) {}

    // The older value of each pair must be overwritten first; moving x into x1 before x1 into x2
    // would lose a sample of history.
    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    double b0, b1, b2, a1, a2;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

// The two K-weighting stages, designed for the sample rate from their analogue prototypes.
Biquad PresenceShelf() {
    constexpr double gainDb = 3.999843853973347;
    constexpr double centre = 1681.974450955533;
    constexpr double q = 0.7071752369554196;
    // The tangent makes up for the frequency warping of the bilinear transform, so the shelf stays
    // centred where it was designed. Dividing by a0 below gives the form Biquad expects, with a
    // leading feedback coefficient of 1.
    const double k = std::tan(std::numbers::pi * centre / SampleBuffer::sampleRate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return Biquad((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                  2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0);
}

Biquad BassCut() {
    constexpr double corner = 38.13547087602444;
    constexpr double q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * corner / SampleBuffer::sampleRate);
    const double a0 = 1.0 + k / q + k * k;
    // The coefficients 1, -2, 1 add up to 0, so a constant offset in the clip adds nothing once
    // the filter has settled.
    return Biquad(1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0);
}

}  // namespace

std::vector<double> Loudness::WeightedPower(const std::vector<float>& samples, int channels) {
    // Without channels there are no frames, which also avoids a division by zero. An incomplete
    // last frame is dropped.
    const size_t frames = channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
    std::vector<double> power(frames, 0.0);
    // A mono clip plays the same on both speakers.
    const double speakersPerChannel = channels == 1 ? 2.0 : 1.0;
    for (int channel = 0; channel < channels; ++channel) {
        // Each channel needs its own fresh filters, since they remember earlier samples and would
        // otherwise mix one channel into the next.
        Biquad shelf = PresenceShelf();
        Biquad cut = BassCut();
        for (size_t frame = 0; frame < frames; ++frame) {
            const double weighted = cut.Step(
                shelf.Step(samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)]));
            power[frame] += speakersPerChannel * weighted * weighted;
        }
    }
    return power;
}

double Loudness::FromMeanPower(double meanPower) {
    return meanPower > 0.0 ? std::max(floorLoudness, -0.691 + 10.0 * std::log10(meanPower)) : floorLoudness;
}

double Loudness::Momentary(const std::vector<float>& samples, int channels) {
    const std::vector<double> power = WeightedPower(samples, channels);
    double loudest = 0.0;
    // The first window is measured even if the clip is shorter than it; later ones only if they
    // fit whole. A clip of 22050 frames has windows at 0 and 4410.
    for (size_t start = 0; start == 0 || start + windowFrames <= power.size(); start += stepFrames) {
        const size_t end = std::min(power.size(), start + windowFrames);
        double sum = 0.0;
        for (size_t frame = start; frame < end; ++frame) {
            sum += power[frame];
        }
        // Dividing by the full window length is what counts the missing frames as silence: a
        // steady clip of 4410 frames gets a quarter of its power, about 6 dB less.
        loudest = std::max(loudest, sum / static_cast<double>(windowFrames));
    }
    return FromMeanPower(loudest);
}

double Loudness::Integrated(const std::vector<float>& samples, int channels) {
    const std::vector<double> power = WeightedPower(samples, channels);
    double sum = 0.0;
    for (double framePower : power) {
        sum += framePower;
    }
    // Every frame counts, quiet passages too, so silence at the ends lowers the result.
    return FromMeanPower(power.empty() ? 0.0 : sum / static_cast<double>(power.size()));
}

}  // namespace sfxgen
