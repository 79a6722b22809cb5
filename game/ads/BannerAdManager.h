#pragma once

#include <memory>
#include <string>

#include "game/ads/AdFormatManager.h"

namespace services::ads {
class BannerView;
}  // namespace services::ads

// The banner strip at the bottom of the screen: one banner view, created on the first load and
// kept until destroyed. Every event of the banner is logged; a failed load counts as an ad failure.
class BannerAdManager : public AdFormatManager {
public:
    // The banner's ad unit id (designer value).
    std::string _adUnitId;
    // The banner view, or nullptr.
    std::shared_ptr<services::ads::BannerView> _bannerView;

    // Replaces the banner view by a fresh, empty one for _adUnitId: standard size, at the bottom.
    void CreateBannerView();
    // Asks for an ad in the banner view, creating the view first when there is none.
    void LoadAd();
    // Takes the banner off the screen and forgets it; nothing without a banner.
    void DestroyAd();
    // Logs the banner's events from now on; throws AdObjectMissing without a banner view.
    void ListenToAdEvents();
    // When the scene goes: the banner goes with it, without a line.
    void OnDestroy() override;
};
