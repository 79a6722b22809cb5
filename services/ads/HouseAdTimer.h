#pragma once

#include <string>

#include "services/ads/AdFormat.h"
#include "services/ads/HouseAdsSettings.h"

namespace services::ads {

// The clock of one full-screen house ad: its countdown, when it may be closed, and the caption
// the player reads.
class HouseAdTimer {
public:
    HouseAdTimer(AdFormat format, const HouseAdsSettings& settings);

    // Real seconds the ad has been on screen since the last call.
    void Advance(float realSeconds);
    // The close button is there.
    bool CanClose() const;
    // The countdown has run out: an interstitial may close, a rewarded ad has earned its reward.
    bool Completed() const;
    // Share of the countdown gone, 0..1.
    float Progress() const;
    // What the countdown shows, in Indonesian; empty once an interstitial may close.
    std::string Caption() const;

private:
    int WholeSecondsLeft() const;

    AdFormat format;
    double countdown;
    double closeAt;
    double elapsed = 0.0;
};

}  // namespace services::ads
