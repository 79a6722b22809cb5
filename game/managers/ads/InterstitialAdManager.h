#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/managers/ads/AdFormatManager.h"

namespace services::ads {
class InterstitialAd;
struct AdError;
}  // namespace services::ads

// The full-screen ad at game over: one loaded ad at a time, a fresh one requested after each show.
class InterstitialAdManager : public AdFormatManager {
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
    // When the scene goes: the held ad goes with it.
    void OnDestroy() override;

private:
    void Loaded(std::shared_ptr<services::ads::InterstitialAd> ad,
                const std::optional<services::ads::AdError>& error);
    // Subscribes the event lines once per ad, however often it is asked to show.
    void ListenToHeldAd();
    void Release();
    void AfterFailedShow();

    bool isListeningToHeldAd = false;
};
