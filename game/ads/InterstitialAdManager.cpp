/*
 * Holds one interstitial, shows it on request and asks for the next one when it closes or fails to
 * open. The loading and releasing come from the base class, which reaches the ad through HeldAd.
 */
#include "game/ads/InterstitialAdManager.h"

#include "engine/core/Log.h"
#include "game/ads/AdEventLines.h"
#include "game/ads/AdObjectMissing.h"

void InterstitialAdManager::LoadInterstitialAd() {
    RequestFresh(&services::ads::AdPlatform::LoadInterstitialAd, _adUnitId,
                 {"Loading the interstitial ad.", "interstitial ad failed to load an ad with error : ",
                  "Interstitial ad loaded with response : "});
}

void InterstitialAdManager::ShowInterstitialAd() {
    if (_interstitialAd && _interstitialAd->CanShowAd()) {
        engine::Log::Info("Showing interstitial ad.");
        _interstitialAd->Show();
    } else {
        engine::Log::Info("Interstitial ad is not ready yet.");
    }
    ListenToHeldAd();
}

void InterstitialAdManager::ListenToHeldAd() {
    if (!_interstitialAd) {
        throw AdObjectMissing("No interstitial ad is loaded.");
    }
    // A repeated show of the same ad stops here, so its close still triggers one reload. The
    // weak_ptr does not keep an old ad alive, and once expired it locks to null, which never
    // equals the ad held here.
    if (listenedAd.lock() == _interstitialAd) {
        return;
    }
    listenedAd = _interstitialAd;
    AdEventLines::ListenFullScreen(
        *_interstitialAd, "Interstitial ad", [this] { LoadInterstitialAd(); }, [this] { AfterFailedShow(); });
}

void InterstitialAdManager::AfterFailedShow() {
    // A failed opening counts towards the notice, while a normal close only reloads.
    CountFailure();
    LoadInterstitialAd();
}

void InterstitialAdManager::DestroyInterstitialAds() {
    DestroyHeld("No interstitial ad is loaded.");
}
