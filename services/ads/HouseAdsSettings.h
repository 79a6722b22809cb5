#pragma once

#include <cstdint>
#include <vector>

#include "services/ads/HouseAdCreative.h"
#include "services/ads/Reward.h"

namespace services::ads {

// How HouseAds behaves: how often and how fast ads load, injected failures for trying the game's
// failure paths, and how long the full-screen ads stay up. Real seconds throughout, since the game
// is frozen while a full-screen ad shows.
struct HouseAdsSettings {
    // Share of loads that bring an ad, 0 (none) to 1 (all).
    float fillRate = 1.0f;
    // Frames a load takes: its answer comes with the Poll of the last of them (at least 1).
    int loadLatencyFrames = 30;
    // Every load fails as if the ad server could not be reached.
    bool failLoads = false;
    // Every show fails to open.
    bool failShows = false;
    // Seed of the fill draws: the same seed and the same loads bring the same ads.
    uint64_t seed = 1;
    // Countdown before an interstitial's close button appears.
    float interstitialSeconds = 5.0f;
    // Countdown a rewarded ad must stay on screen for its reward.
    float rewardedSeconds = 15.0f;
    // When a rewarded ad's close button appears; closing before the countdown ends earns nothing.
    float rewardedCloseSeconds = 5.0f;
    // What every rewarded unit grants.
    Reward reward{"Hadiah", 1.0};
    // The ads, taken in turn; none means no ad ever fills.
    std::vector<HouseAdCreative> creatives = HouseAdCreative::GameCatalogue();
};

}  // namespace services::ads
