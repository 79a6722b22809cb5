#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

// Every clip the game plays, by the file stem the game looks it up under.
class ClipCatalog {
public:
    struct Recipe {
        std::string stem;
        std::function<SampleBuffer()> render;
    };

    // Music first (menu, riding, game over), then the effects, then the growls.
    static std::vector<Recipe> All();
};

}  // namespace sfxgen
