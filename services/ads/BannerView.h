#pragma once

#include "services/ads/Ad.h"
#include "services/ads/AdError.h"

namespace services::ads {

// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom };

// A banner's size in density-independent points; the strip is scaled to the screen's width.
struct AdSize {
    int width = 320;
    int height = 50;

    // The standard phone banner.
    static constexpr AdSize Banner() { return {320, 50}; }
};

// A banner strip at an edge of the screen; it comes from AdPlatform::CreateBannerView and shows
// nothing until an ad has loaded into it.
class BannerView : public Ad {
public:
    AdSize size() const { return bannerSize; }
    AdPosition position() const { return bannerPosition; }
    // True from its first successful load until it is destroyed.
    bool IsLoaded() const { return GetResponseInfo().has_value() && !IsDestroyed(); }

    // Asks for an ad; loaded or failed-to-load follows. A new load replaces the ad it shows.
    void LoadAd();

    AdEvent<> onBannerAdLoaded;
    AdEvent<AdError> onBannerAdLoadFailed;

private:
    friend class AdPlatform;

    BannerView(std::string adUnitId, PlatformLink platform, AdSize size, AdPosition position);

    AdSize bannerSize;
    AdPosition bannerPosition;
};

}  // namespace services::ads
