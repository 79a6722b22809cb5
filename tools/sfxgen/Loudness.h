#pragma once

#include <vector>

namespace sfxgen {

// Loudness as a listener hears it, after the ITU-R BS.1770 K-weighting (a high shelf over the
// presence range, a high-pass below the lowest bass), in LUFS: 0 is a full-scale tone, each 1 is a
// decibel. Samples are interleaved at 44.1 kHz; a mono clip is measured as it plays, on both
// speakers of a stereo output, so effects and the stereo music compare directly.
class Loudness {
public:
    // The loudest 400 ms of the clip, in steps of 100 ms; a shorter clip counts as padded with
    // silence. What one play of an effect sounds like.
    static double Momentary(const std::vector<float>& samples, int channels);
    // The whole clip's mean. What a music loop sounds like over its length.
    static double Integrated(const std::vector<float>& samples, int channels);

private:
    // The K-weighted power of each frame, summed over both speakers.
    static std::vector<double> WeightedPower(const std::vector<float>& samples, int channels);
    static double FromMeanPower(double meanPower);
};

}  // namespace sfxgen
