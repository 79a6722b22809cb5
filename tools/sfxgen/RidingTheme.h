#pragma once

#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

// The riding music: a driving tune in E minor at 140 beats a minute, sixteen bars (27 seconds)
// of pulsing bass, four-on-the-floor drums, a pad, a lead melody in two halves and, in the
// second half, sixteenth-note arpeggios.
class RidingTheme {
public:
    static SampleBuffer Render();
};

}  // namespace sfxgen
