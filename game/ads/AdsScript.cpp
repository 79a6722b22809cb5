/*
 * Forwards the game's ad calls to the three format managers and turns repeated failures into a
 * short notice. Awake finds the managers, Start makes the first loads, and the calls that act on a
 * manager go through Guarded, which keeps exceptions derived from std::exception from the caller.
 * Counted failures come from Guarded or from the managers through ins, and meet in ErrLoadAds,
 * which runs the countdown.
 */
#include "game/ads/AdsScript.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/ads/BannerAdManager.h"
#include "game/ads/InterstitialAdManager.h"
#include "game/ads/VideoAdManager.h"
#include "game/pools/PrefabCopy.h"

template <class Manager>
void AdsScript::Guarded(Manager* manager, void (Manager::*operation)(), std::string_view failureText,
                        bool countsFailure) {
    // Success returns from inside the try, so a missing manager and a caught exception both end at
    // the same log line. Failures that arrive later by callback do not pass through here; the
    // managers handle those themselves.
    if (manager) {
        try {
            (manager->*operation)();
            return;
        } catch (const std::exception&) {
            // Whatever went wrong, the caller only sees the call's line below.
        }
    }
    engine::Log::Info(Description() + std::string(failureText));
    if (countsFailure) {
        ErrLoadAds();
    }
}

void AdsScript::Awake() {
    ins.Set(this);
    bannerAdManager = GetComponent<BannerAdManager>();
    interstitialAdManager = GetComponent<InterstitialAdManager>();
    videoAdManager = GetComponent<VideoAdManager>();
}

void AdsScript::Start() {
    // One missing manager stops the whole start, including the loads of the formats that are
    // present.
    if (!bannerAdManager || !interstitialAdManager || !videoAdManager) {
        return;
    }
    engine::Log::Info("Ads Script Manager found !!");
    if (isBannerLoadOnStart) {
        LoadBannerAd();
    }
    // Loads that fail at once (no platform installed) are logged, not counted: nobody asked to see
    // an ad yet.
    Guarded(interstitialAdManager, &InterstitialAdManager::LoadInterstitialAd, "Interstitial Ad Can't Load !",
            false);
    Guarded(videoAdManager, &VideoAdManager::LoadRewardedAd, "Video Ad Can't Load !", false);
}

void AdsScript::LoadBannerAd() {
    Guarded(bannerAdManager, &BannerAdManager::LoadAd, "Banner Ad Can't Load !", false);
}

void AdsScript::CleanUpBanner() {
    Guarded(bannerAdManager, &BannerAdManager::DestroyAd, "Banner Ad Not Found !", false);
}

void AdsScript::LoadInterstitialAd() {
    // Shows instead of loading, because the ad was requested earlier, at Start or after the
    // previous show. With no ad held the manager throws, and that becomes the line given here.
    Guarded(interstitialAdManager, &InterstitialAdManager::ShowInterstitialAd, "Interstitial Ad Can't Load !",
            false);
}

void AdsScript::CleanUpInterstitial() {
    Guarded(interstitialAdManager, &InterstitialAdManager::DestroyInterstitialAds,
            "Interstitial Ad Not Found !", false);
}

void AdsScript::LoadRewardedAd() {
    Guarded(videoAdManager, &VideoAdManager::ShowRewardedAd, "Video Ad Can't Load !", true);
}

// With failuresPerNotice at 3 the counter goes 2, 1, 0, and the third failure brings up the
// notice. Failures during the notice are dropped, so they do not shorten the next count.
void AdsScript::ErrLoadAds() {
    if (IsNoticeShown()) {
        return;
    }
    --counterErrAd;
    if (counterErrAd <= 0) {
        InstantiateCanvasErrAds();
    }
}

void AdsScript::InstantiateCanvasErrAds() {
    // Reset before the template is checked, so the count also restarts when no notice is set.
    counterErrAd = failuresPerNotice;
    if (!CanvasLoadAdsError.IsSet()) {
        return;
    }
    engine::SceneObject& notice = PrefabCopy::Make(scene(), CanvasLoadAdsError);
    canvasAdsErrorHandle = &notice;
    StartCoroutine(WaitDestroyNotice(&notice));
}

// Takes an ObjectRef because the notice may be destroyed during the wait; the reference then reads
// empty and nothing is destroyed twice.
engine::Routine AdsScript::WaitDestroyNotice(engine::ObjectRef<engine::SceneObject> notice) {
    co_await engine::WaitForSecondsRealtime{noticeSeconds};
    if (notice) {
        scene().Destroy(*notice);
    }
}

std::string AdsScript::Description() const {
    return gameObject().name + " (AdsScript)";
}

bool AdsScript::IsNoticeShown() const {
    return canvasAdsErrorHandle && !canvasAdsErrorHandle->IsDestroyed();
}
