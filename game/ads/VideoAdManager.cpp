#include "game/ads/VideoAdManager.h"

#include "game/ads/AdEventLines.h"

void VideoAdManager::LoadRewardedAd() {
    RequestFresh(&services::ads::AdPlatform::LoadRewardedAd, _adUnitId,
                 {"Loading the rewarded ad.",
                  "Rewarded ad failed to load an ad with error : ", "Rewarded ad loaded with response : "});
}

// The events are logged from the show on, so an ad that fails to open is counted and replaced,
// and one closed early is replaced too: the button works again without a scene restart. Only the
// grant waits for the reward.
void VideoAdManager::ShowRewardedAd() {
    if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
        return;
    }
    auto rewardEarned = std::make_shared<bool>(false);
    AdEventLines::ListenFullScreen(
        *_rewardedAd, "Rewarded ad", [this, rewardEarned] { AfterClose(*rewardEarned); },
        [this] { AfterFailedShow(); });
    _rewardedAd->Show([rewardEarned](const services::ads::Reward&) { *rewardEarned = true; });
}

void VideoAdManager::AfterClose(bool rewardEarned) {
    if (rewardEarned) {
        // A copy, so an action that binds another one does not change the list being run.
        const std::vector<std::function<void()>> actions = OnAdClosedEvent;
        for (const auto& action : actions) {
            action();
        }
    }
    LoadRewardedAd();
}

void VideoAdManager::AfterFailedShow() {
    CountFailure();
    LoadRewardedAd();
}

void VideoAdManager::DestroyRewardedAd() {
    DestroyHeld("No rewarded ad is loaded.");
}
