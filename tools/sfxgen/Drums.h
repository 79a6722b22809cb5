#pragma once

namespace sfxgen {

class SampleBuffer;

// Drum sounds made from sine sweeps and filtered noise, added into a buffer at a time in seconds
// with a loudness 0..1 and a stereo position -1..1. Each hit's noise comes from its own seed.
class Drums {
public:
    // A round bass drum: a sine falling quickly in pitch, with a short click on top.
    static void Kick(SampleBuffer& out, double start, float gain);
    // Snare: two short tones for the drum head and a burst of bright noise for the wires.
    static void Snare(SampleBuffer& out, double start, float gain, unsigned seed);
    // High hat, closed (a tick) or open (a short hiss).
    static void HiHat(SampleBuffer& out, double start, float gain, bool open, float pan, unsigned seed);
    // A soft shaker: band-passed noise with a gentle attack.
    static void Shaker(SampleBuffer& out, double start, float gain, float pan, unsigned seed);
};

}  // namespace sfxgen
