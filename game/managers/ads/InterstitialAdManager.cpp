/*
 * Keeps at most one interstitial ad and replaces it after use. LoadInterstitialAd drops the held
 * ad and asks the platform for another, and Loaded stores the answer. ShowInterstitialAd shows the
 * ad and subscribes to its events, whose close and failure callbacks lead back to
 * LoadInterstitialAd. Release is the one place where an ad is let go of, and it also resets the
 * subscription flag.
 */
#include "game/managers/ads/InterstitialAdManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "game/managers/ads/AdEventLines.h"
#include "game/managers/ads/AdObjectMissing.h"
#include "services/ads/AdPlatform.h"

using services::ads::AdError;
using services::ads::InterstitialAd;

void InterstitialAdManager::LoadInterstitialAd() {
    Release();
    engine::Log::Info("Loading the interstitial ad.");
    // The answer may come after the scene has gone; the reference then reads empty.
    services::ads::AdPlatform::Current().LoadInterstitialAd(
        _adUnitId, [self = engine::ObjectRef<InterstitialAdManager>(this)](std::shared_ptr<InterstitialAd> ad,
                                                                           std::optional<AdError> error) {
            if (self) {
                self->Loaded(std::move(ad), error);
            }
        });
}

void InterstitialAdManager::Loaded(std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& error) {
    // A failed load leaves no ad held and is not retried here; the next LoadInterstitialAd call
    // tries again.
    if (!ad || error) {
        engine::Log::Error("interstitial ad failed to load an ad with error : " +
                           AdEventLines::ErrorText(error));
        return;
    }
    engine::Log::Info("Interstitial ad loaded with response : " +
                      AdEventLines::ResponseText(ad->GetResponseInfo()));
    // Two loads may overlap, so an earlier answer can already be held; it is destroyed before the
    // newer ad takes its place.
    Release();
    _interstitialAd = std::move(ad);
}

void InterstitialAdManager::ShowInterstitialAd() {
    if (_interstitialAd && _interstitialAd->CanShowAd()) {
        engine::Log::Info("Showing interstitial ad.");
        _interstitialAd->Show();
    } else {
        engine::Log::Info("Interstitial ad is not ready yet.");
    }
    // Reached on both branches: an ad that is held but not ready is subscribed too, and with no ad
    // held this throws after the log line.
    ListenToHeldAd();
}

void InterstitialAdManager::ListenToHeldAd() {
    if (!_interstitialAd) {
        throw AdObjectMissing("No interstitial ad is loaded.");
    }
    // Sets the flag and reads its old value in one step, so a second show of the same ad adds no
    // second set of callbacks.
    if (std::exchange(isListeningToHeldAd, true)) {
        return;
    }
    AdEventLines::ListenFullScreen(
        *_interstitialAd, "Interstitial ad", [this] { LoadInterstitialAd(); }, [this] { AfterFailedShow(); });
}

void InterstitialAdManager::AfterFailedShow() {
    CountFailure();
    LoadInterstitialAd();
}

void InterstitialAdManager::DestroyInterstitialAds() {
    if (!_interstitialAd) {
        throw AdObjectMissing("No interstitial ad is loaded.");
    }
    Release();
}

// Unlike DestroyInterstitialAds, this accepts that no ad is held, because a scene may end at any
// moment.
void InterstitialAdManager::OnDestroy() {
    Release();
}

// Every ad let go of is destroyed first, so no event of it reaches this manager afterwards.
void InterstitialAdManager::Release() {
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    isListeningToHeldAd = false;
}
