/*
 * Sets up a banner's ad object and hands its load requests to the platform behind it, doing
 * nothing when that platform is gone.
 */
#include "services/ads/BannerView.h"

#include <utility>

#include "services/ads/AdPlatform.h"

namespace services::ads {

BannerView::BannerView(std::string adUnitId, PlatformLink platform, AdSize size, AdPosition position)
    : Ad(AdFormat::Banner, std::move(adUnitId), std::move(platform)),
      bannerSize(size),
      bannerPosition(position) {}

void BannerView::LoadAd() {
    if (AdPlatform* maker = platform()) {
        maker->LoadBanner(*this);
    }
}

}  // namespace services::ads
