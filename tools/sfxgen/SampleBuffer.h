#pragma once

#include <cstddef>
#include <vector>

namespace sfxgen {

// Floating-point audio being synthesised: mono or stereo, 44.1 kHz, full scale at ±1.
class SampleBuffer {
public:
    static constexpr int sampleRate = 44100;

    SampleBuffer(int channels, double seconds);

    int channels() const { return channelCount; }
    size_t frames() const { return frameCount; }
    double seconds() const { return static_cast<double>(frameCount) / sampleRate; }
    // Interleaved samples, channels() per frame.
    const std::vector<float>& samples() const { return data; }

    // Adds a sample at a frame; pan runs from -1 (left) to 1 (right) at constant power and is
    // ignored by a mono buffer. Frames past the end are dropped.
    void Add(size_t frame, float value, float pan = 0.0f);
    // The frame nearest to a time in seconds.
    static size_t FrameAt(double seconds);
    // Adds voice(t) for every frame from start over the given seconds, t counting seconds from
    // start; the voice keeps its own state (phases, filters) from call to call.
    template <class Voice>
    void Render(double start, double seconds, float pan, Voice&& voice);

    // Adds everything past loopFrames to the start and cuts the buffer there, so the tails of
    // notes ringing over the loop point sound at the loop's start, as they do when it repeats.
    void FoldInto(size_t loopFrames);
    // Removes each channel's average, the offset left by lopsided waveforms, for a loop.
    void SubtractMean();
    // Removes the offset gradually (a high-pass at a few hertz), for a sound that starts and ends
    // in silence and must stay at zero there.
    void BlockOffset();
    // Largest magnitude of any sample.
    float Peak() const;
    // Scales every sample so the peak is the given level.
    void NormalizeTo(float peak);
    // Ramps the first fadeSeconds in from silence and the last fadeSeconds out to it.
    void FadeEdges(double fadeSeconds);
    // Readies a one-shot sound: no offset, the given peak level, silent at both ends.
    void FinishEffect(float peak);

private:
    struct PanGains {
        float left;
        float right;
    };
    static PanGains GainsFor(float pan);
    void AddPanned(size_t frame, float value, PanGains gains);

    int channelCount;
    size_t frameCount;
    std::vector<float> data;
};

template <class Voice>
void SampleBuffer::Render(double start, double seconds, float pan, Voice&& voice) {
    const size_t first = FrameAt(start);
    const size_t count = FrameAt(seconds);
    const PanGains gains = GainsFor(pan);
    for (size_t index = 0; index < count; ++index) {
        AddPanned(first + index, voice(static_cast<float>(index) / sampleRate), gains);
    }
}

}  // namespace sfxgen
