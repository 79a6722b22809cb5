#pragma once

#include <string>

#include "services/ads/FullScreenAd.h"

namespace services::ads {

// A full-screen ad shown between two moments of play; it comes from AdPlatform::LoadInterstitialAd.
class InterstitialAd : public FullScreenAd {
public:
    // Puts the ad on screen; opened, impression and closed follow as events, or failed-to-open.
    void Show();

private:
    friend class AdPlatform;

    InterstitialAd(std::string adUnitId, PlatformLink platform);
};

}  // namespace services::ads
