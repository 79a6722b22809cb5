#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/FullScreenAdManager.h"
#include "services/ads/RewardedAd.h"

// The rewarded ad that grants a revive in the riding scene and an unlock in the menu: one loaded
// ad at a time, a fresh one requested after each show. The grant is the scene's binding of
// OnAdClosedEvent, run when the ad closes and only when its reward was earned.
class VideoAdManager : public FullScreenAdManager<services::ads::RewardedAd> {
public:
    // The rewarded ad's ad unit id (designer value).
    std::string _adUnitId;
    // The loaded ad, or nullptr (also while a load is on its way).
    std::shared_ptr<services::ads::RewardedAd> _rewardedAd;
    // Bound per scene: run in order when a rewarded ad closes after the user earned its reward.
    std::vector<std::function<void()>> OnAdClosedEvent;

    // Lets go of the held ad and requests a fresh one; its answer is logged.
    void LoadRewardedAd();
    // Shows the held ad and logs its events; silent when no ad is held or it cannot be shown.
    void ShowRewardedAd();
    // Destroys and forgets the held ad; throws AdObjectMissing when none is held.
    void DestroyRewardedAd();

protected:
    std::shared_ptr<services::ads::RewardedAd>& HeldAd() override { return _rewardedAd; }

private:
    void AfterClose(bool rewardEarned);
    void AfterFailedShow();
};
