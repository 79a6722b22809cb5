/*
 * Mixes synthesised audio by adding it into one interleaved float array, then finishes it in
 * place. Mono and stereo share the layout: a sample sits at frame times channelCount plus channel,
 * and frameCount has to stay in step with the array's size. Nothing is clipped while mixing, so a
 * sum may pass full scale until NormalizeTo rescales it.
 */
#include "tools/sfxgen/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

SampleBuffer::SampleBuffer(int channels, double seconds)
    : channelCount(channels),
      frameCount(FrameAt(seconds)),
      data(frameCount * static_cast<size_t>(channels)) {}

size_t SampleBuffer::FrameAt(double seconds) {
    // Rounds instead of truncating, so 0.003 s (132.3 frames) gives 132. Negative times become
    // frame 0, as casting them to size_t would give a meaningless index.
    return static_cast<size_t>(std::llround(std::max(0.0, seconds) * sampleRate));
}

void SampleBuffer::Add(size_t frame, float value, float pan) {
    AddPanned(frame, value, GainsFor(pan));
}

SampleBuffer::PanGains SampleBuffer::GainsFor(float pan) {
    // Constant power, scaled so a centred sound keeps its level on each side.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    // At pan 0 the angle is 45 degrees and both gains come to 1; at -1 they are 1.414 and 0.
    return {std::cos(angle) * 1.41421356f, std::sin(angle) * 1.41421356f};
}

void SampleBuffer::AddPanned(size_t frame, float value, PanGains gains) {
    if (frame >= frameCount) {
        return;
    }
    if (channelCount == 1) {
        data[frame] += value;
        return;
    }
    data[frame * 2] += value * gains.left;
    data[frame * 2 + 1] += value * gains.right;
}

void SampleBuffer::FoldInto(size_t loopFrames) {
    const size_t loopSamples = loopFrames * static_cast<size_t>(channelCount);
    for (size_t index = loopSamples; index < data.size(); ++index) {
        // The modulus keeps left on left because loopSamples is a multiple of channelCount: with
        // 100 stereo frames, sample 205 lands on 5. It also wraps tails longer than the loop;
        // loopFrames must be above zero.
        data[index % loopSamples] += data[index];
    }
    data.resize(loopSamples);
    frameCount = loopFrames;
}

void SampleBuffer::SubtractMean() {
    for (int channel = 0; channel < channelCount; ++channel) {
        double sum = 0.0;
        for (size_t frame = 0; frame < frameCount; ++frame) {
            sum += data[frame * channelCount + channel];
        }
        const auto mean = static_cast<float>(sum / static_cast<double>(std::max<size_t>(frameCount, 1)));
        for (size_t frame = 0; frame < frameCount; ++frame) {
            data[frame * channelCount + channel] -= mean;
        }
    }
}

void SampleBuffer::BlockOffset() {
    // One pole at about 7 Hz.
    constexpr float pole = 0.999f;
    for (int channel = 0; channel < channelCount; ++channel) {
        float previousInput = 0.0f;
        float previousOutput = 0.0f;
        for (size_t frame = 0; frame < frameCount; ++frame) {
            float& sample = data[frame * channelCount + channel];
            const float output = sample - previousInput + pole * previousOutput;
            // sample is a reference, so the input has to be saved before the output overwrites it.
            previousInput = sample;
            previousOutput = output;
            sample = output;
        }
    }
}

float SampleBuffer::Peak() const {
    float peak = 0.0f;
    for (float sample : data) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void SampleBuffer::NormalizeTo(float peak) {
    const float current = Peak();
    // A silent buffer stays as it is, since the gain would divide by zero.
    if (current <= 0.0f) {
        return;
    }
    const float gain = peak / current;
    for (float& sample : data) {
        sample *= gain;
    }
}

void SampleBuffer::FadeEdges(double fadeSeconds) {
    // Half the buffer at most, so the two ramps never overlap in a short clip.
    const size_t fadeFrames = std::min(FrameAt(fadeSeconds), frameCount / 2);
    for (size_t frame = 0; frame < fadeFrames; ++frame) {
        const float gain = static_cast<float>(frame) / static_cast<float>(fadeFrames);
        for (int channel = 0; channel < channelCount; ++channel) {
            data[frame * channelCount + channel] *= gain;
            data[(frameCount - 1 - frame) * channelCount + channel] *= gain;
        }
    }
}

void SampleBuffer::FinishEffect(float peak) {
    // The order matters: removing the offset changes the peak, and fading last leaves both end
    // samples at exactly zero.
    BlockOffset();
    NormalizeTo(peak);
    FadeEdges(0.001);
}

}  // namespace sfxgen
