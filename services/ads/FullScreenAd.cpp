#include "services/ads/FullScreenAd.h"

#include <utility>

#include "services/ads/AdPlatform.h"

namespace services::ads {

bool FullScreenAd::CanShowAd() const {
    return !shown && !IsDestroyed() && platform() != nullptr;
}

void FullScreenAd::RequestShow(std::function<void(Reward)> onReward) {
    // With its platform gone there is no Poll left to report anything through.
    if (AdPlatform* maker = platform()) {
        maker->Show(*this, std::move(onReward));
    }
}

}  // namespace services::ads
