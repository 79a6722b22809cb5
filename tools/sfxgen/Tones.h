#pragma once

#include <span>

namespace sfxgen {

class SampleBuffer;
struct Note;

// Pitched instruments, each adding one note into a buffer. A note sounds for its length and then
// rings out in its own release.
class Tones {
public:
    // A round, slightly growling bass: saw and sub sine through a filter that closes after the attack.
    static void Bass(SampleBuffer& out, const Note& note);
    // A soft, wide pad playing a chord: on each side a saw per pitch, the two sides detuned
    // against each other, through a slowly moving mellow filter; slow to swell. The note gives the
    // timing and loudness; its own pitch is not used.
    static void Pad(SampleBuffer& out, const Note& timing, std::span<const float> pitches);
    // A plucked string (Karplus-Strong): a burst of noise circulating in a tuned, damped delay.
    static void Pluck(SampleBuffer& out, const Note& note, unsigned seed);
    // A bright lead: pulse and saw with a vibrato that comes in while the note is held.
    static void Lead(SampleBuffer& out, const Note& note);
    // A breathy flute: sine with a touch of octave and breath noise, gentle vibrato.
    static void Flute(SampleBuffer& out, const Note& note, unsigned seed);
    // An electric piano: two-operator FM with a bell-like strike that mellows as it fades.
    static void Keys(SampleBuffer& out, const Note& note);
    // A glassy bell: FM at an inharmonic ratio, ringing long after a short strike.
    static void Bell(SampleBuffer& out, const Note& note);
};

}  // namespace sfxgen
