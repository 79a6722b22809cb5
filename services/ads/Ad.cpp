/*
 * Tracks an ad's link to its platform and its one-time destruction.
 */
#include "services/ads/Ad.h"

#include <utility>

#include "services/ads/AdPlatform.h"

namespace services::ads {

Ad::Ad(AdFormat format, std::string adUnitId, PlatformLink platform)
    : adFormat(format), unitId(std::move(adUnitId)), owner(std::move(platform)) {}

AdPlatform* Ad::platform() const {
    const auto link = owner.lock();
    return link ? *link : nullptr;
}

void Ad::Destroy() {
    if (destroyed) {
        return;
    }
    // Set before Forget, so a Destroy called again from there would return at once.
    destroyed = true;
    if (AdPlatform* maker = platform()) {
        maker->Forget(*this);
    }
}

}  // namespace services::ads
