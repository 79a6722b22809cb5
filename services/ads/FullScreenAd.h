#pragma once

#include <functional>

#include "services/ads/Ad.h"
#include "services/ads/AdError.h"
#include "services/ads/Reward.h"

namespace services::ads {

// A loaded ad that takes the whole screen once: InterstitialAd or RewardedAd.
class FullScreenAd : public Ad {
public:
    // True while it can still be shown: not shown yet, not destroyed, its platform running.
    bool CanShowAd() const;

    // Show did not open it (not showable, another ad on screen, the platform refused).
    AdEvent<AdError> onAdFullScreenContentFailed;

protected:
    using Ad::Ad;

    // Hands the ad to its platform; onReward is called once if it is watched to the end.
    void RequestShow(std::function<void(Reward)> onReward);

private:
    friend class AdPlatform;

    bool shown = false;
};

}  // namespace services::ads
