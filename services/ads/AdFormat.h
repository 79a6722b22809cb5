#pragma once

namespace services::ads {

enum class AdFormat {
    // A strip at the edge of the screen, shown while the game goes on.
    Banner,
    // A full-screen ad between two moments of play.
    Interstitial,
    // A full-screen ad that grants a reward when watched to the end.
    Rewarded,
};

}  // namespace services::ads
