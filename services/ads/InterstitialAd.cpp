/*
 * Tags the ad as an interstitial and shows it through FullScreenAd with an empty reward callback.
 */
#include "services/ads/InterstitialAd.h"

#include <utility>

namespace services::ads {

InterstitialAd::InterstitialAd(std::string adUnitId, PlatformLink platform)
    : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId), std::move(platform)) {}

void InterstitialAd::Show() {
    RequestShow({});
}

}  // namespace services::ads
