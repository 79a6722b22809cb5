/*
 * Keeps the unit's reward for GetRewardItem and hands the caller's reward callback on to
 * FullScreenAd's show request.
 */
#include "services/ads/RewardedAd.h"

#include <utility>

namespace services::ads {

RewardedAd::RewardedAd(std::string adUnitId, PlatformLink platform, Reward unitReward)
    : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId), std::move(platform)),
      reward(std::move(unitReward)) {}

void RewardedAd::Show(std::function<void(Reward)> onUserEarnedReward) {
    RequestShow(std::move(onUserEarnedReward));
}

}  // namespace services::ads
