#include "game/managers/ads/VideoAdManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "game/managers/ads/AdEventLines.h"
#include "game/managers/ads/AdObjectMissing.h"
#include "services/ads/AdPlatform.h"

using services::ads::AdError;
using services::ads::RewardedAd;

void VideoAdManager::LoadRewardedAd() {
    Release();
    engine::Log::Info("Loading the rewarded ad.");
    // The answer may come after the scene has gone; the reference then reads empty.
    services::ads::AdPlatform::Current().LoadRewardedAd(
        _adUnitId, [self = engine::ObjectRef<VideoAdManager>(this)](std::shared_ptr<RewardedAd> ad,
                                                                    std::optional<AdError> error) {
            if (self) {
                self->Loaded(std::move(ad), error);
            }
        });
}

void VideoAdManager::Loaded(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
    if (!ad || error) {
        engine::Log::Error("Rewarded ad failed to load an ad with error : " + AdEventLines::ErrorText(error));
        return;
    }
    engine::Log::Info("Rewarded ad loaded with response : " +
                      AdEventLines::ResponseText(ad->GetResponseInfo()));
    Release();
    _rewardedAd = std::move(ad);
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
    if (!_rewardedAd) {
        throw AdObjectMissing("No rewarded ad is loaded.");
    }
    Release();
}

void VideoAdManager::OnDestroy() {
    Release();
}

// Every ad let go of is destroyed first, so no event of it reaches this manager afterwards.
void VideoAdManager::Release() {
    if (_rewardedAd) {
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
}
