/*
 * Adds up the real time an ad has been on screen and derives from that one sum whether it may
 * close, whether it is complete, and what its bar and caption show.
 */
#include "services/ads/HouseAdTimer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace services::ads {
namespace {

// Frame lengths summed in floating point fall a hair short of the whole; this is far below a frame.
constexpr double tolerance = 1e-4;

}  // namespace

// The close time cannot exceed the countdown: with 30 rewarded seconds, a close setting of 40
// becomes 30.
HouseAdTimer::HouseAdTimer(AdFormat adFormat, const HouseAdsSettings& settings)
    : format(adFormat),
      countdown(std::max(
          0.0f, adFormat == AdFormat::Rewarded ? settings.rewardedSeconds : settings.interstitialSeconds)),
      closeAt(adFormat == AdFormat::Rewarded
                  ? std::clamp<double>(settings.rewardedCloseSeconds, 0.0, countdown)
                  : countdown) {}

void HouseAdTimer::Advance(float realSeconds) {
    elapsed += std::max(0.0f, realSeconds);
}

bool HouseAdTimer::CanClose() const {
    return elapsed + tolerance >= closeAt;
}

bool HouseAdTimer::Completed() const {
    return elapsed + tolerance >= countdown;
}

float HouseAdTimer::Progress() const {
    // A zero countdown counts as finished, which also avoids dividing by zero.
    return countdown <= 0.0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed / countdown));
}

std::string HouseAdTimer::Caption() const {
    if (format == AdFormat::Rewarded) {
        return Completed() ? "Hadiah didapat!" : fmt::format("Hadiah dalam {} detik", WholeSecondsLeft());
    }
    return Completed() ? "" : fmt::format("Tutup dalam {}", WholeSecondsLeft());
}

int HouseAdTimer::WholeSecondsLeft() const {
    // Rounds up, so a countdown of 5 starts at "5"; at 1.99995 elapsed the tolerance gives 3, not
    // 4.
    return static_cast<int>(std::ceil(countdown - elapsed - tolerance));
}

}  // namespace services::ads
