#pragma once

#include <functional>

#include "services/ads/FullScreenAd.h"

namespace services::ads {

// A full-screen ad that grants its unit's reward only when watched to the end; it comes from
// AdPlatform::LoadRewardedAd.
class RewardedAd : public FullScreenAd {
public:
    // Puts the ad on screen. onUserEarnedReward is called once, while the ad is still open, when
    // the user has watched it to the end; leaving earlier earns nothing.
    void Show(std::function<void(Reward)> onUserEarnedReward);
    // The reward its unit grants.
    const Reward& GetRewardItem() const { return reward; }

private:
    friend class AdPlatform;

    RewardedAd(std::string adUnitId, PlatformLink platform, Reward unitReward);

    Reward reward;
};

}  // namespace services::ads
