#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

// Every clip the game plays, by the file stem the game looks it up under, and its place in the mix.
class ClipCatalog {
public:
    // How a clip's loudness is measured: a music loop over its whole length, an effect by its
    // loudest moment (Loudness).
    enum class Measure { wholeLoop, loudestMoment };

    struct Recipe {
        std::string stem;
        // Renders the clip at its loudness in the mix.
        std::function<SampleBuffer()> render;
        // LUFS, as Measure says.
        double loudness;
        Measure measure;
    };

    // Music first (menu, riding, game over), then the effects, then the growls.
    static std::vector<Recipe> All();
    // The clip's loudness by the recipe's measure.
    static double Measured(const std::vector<float>& samples, int channels, Measure measure);
};

}  // namespace sfxgen
