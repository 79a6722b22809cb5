/*
 * Keeps one banner view and requests ads into it. LoadAd creates the view when needed and reuses
 * it afterwards, so the handlers added at creation serve later loads too. DestroyAd drops the
 * view, and the next load starts again with a new one.
 */
#include "game/ads/BannerAdManager.h"

#include "engine/core/Log.h"
#include "game/ads/AdEventLines.h"
#include "game/ads/AdObjectMissing.h"
#include "services/ads/AdPlatform.h"

using services::ads::AdPlatform;

void BannerAdManager::CreateBannerView() {
    engine::Log::Info("Creating banner view");
    // The old banner is destroyed before the new one is assigned; replacing the pointer alone
    // would skip its Destroy call.
    if (_bannerView) {
        DestroyAd();
    }
    _bannerView = AdPlatform::Current().CreateBannerView(_adUnitId, services::ads::AdSize::Banner(),
                                                         services::ads::AdPosition::Bottom);
    // Listening from the banner's creation on puts its load failures among the counted ones.
    ListenToAdEvents();
}

void BannerAdManager::LoadAd() {
    if (!_bannerView) {
        CreateBannerView();
    }
    engine::Log::Info("Loading banner ad.");
    _bannerView->LoadAd();
}

void BannerAdManager::DestroyAd() {
    if (!_bannerView) {
        return;
    }
    engine::Log::Info("Destroying banner view.");
    _bannerView->Destroy();
    _bannerView.reset();
}

// Meant to run once per view, as CreateBannerView does; a second call on the same view would log
// each event twice and count each failed load twice.
void BannerAdManager::ListenToAdEvents() {
    if (!_bannerView) {
        throw AdObjectMissing("There is no banner view to listen to.");
    }
    services::ads::BannerView& banner = *_bannerView;
    // Captures a plain reference, since a shared_ptr stored in the banner's own event would keep
    // the banner alive through itself.
    banner.onBannerAdLoaded.Add([&banner] {
        engine::Log::Info("Banner view loaded an ad with response : " +
                          AdEventLines::ResponseText(banner.GetResponseInfo()));
    });
    banner.onBannerAdLoadFailed.Add([](const services::ads::AdError& error) {
        engine::Log::Error("Banner view failed to load an ad with error : " + error.ToString());
        // Counted here because the load's answer comes through this event, while the coordinator's
        // banner call passes false for counting.
        CountFailure();
    });
    AdEventLines::Listen(banner, "Banner view", {});
}

void BannerAdManager::OnDestroy() {
    if (_bannerView) {
        _bannerView->Destroy();
    }
}
