#pragma once

#include <memory>
#include <string>

#include "game/ads/FullScreenAdManager.h"
#include "services/ads/InterstitialAd.h"

// The full-screen ad at game over: one loaded ad at a time, a fresh one requested after each show.
class InterstitialAdManager : public FullScreenAdManager<services::ads::InterstitialAd> {
public:
    // The interstitial's ad unit id (designer value).
    std::string _adUnitId;
    // The loaded ad, or nullptr (also while a load is on its way).
    std::shared_ptr<services::ads::InterstitialAd> _interstitialAd;

    // Lets go of the held ad and requests a fresh one; its answer is logged.
    void LoadInterstitialAd();
    // Shows the held ad when it can be shown, else logs that none is ready; then logs the held ad's
    // events. Throws AdObjectMissing when no ad is held.
    void ShowInterstitialAd();
    // Destroys and forgets the held ad; throws AdObjectMissing when none is held.
    void DestroyInterstitialAds();

protected:
    std::shared_ptr<services::ads::InterstitialAd>& HeldAd() override { return _interstitialAd; }

private:
    // Subscribes the event lines once per ad, however often it is asked to show.
    void ListenToHeldAd();
    void AfterFailedShow();

    std::weak_ptr<services::ads::InterstitialAd> listenedAd;
};
