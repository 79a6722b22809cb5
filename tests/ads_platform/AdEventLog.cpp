/*
 * Subscribes to an ad's events and appends one line of text per event to `names`, in the order
 * they arrive. Both Listen overloads add the shared screen events first, then those of their own
 * kind of ad. The handlers and the reward recorder hold a plain pointer to the log, so it must
 * outlive whatever can still call them.
 */
#include "AdEventLog.h"

#include <fmt/format.h>

#include <algorithm>

namespace services::ads {

void AdEventLog::Listen(FullScreenAd& ad) {
    ListenToScreenEvents(ad);
    ad.onAdFullScreenContentFailed.Add([this](const AdError& error) {
        names.push_back(fmt::format("failed {}", AdErrorCodeName(error.code)));
    });
}

void AdEventLog::Listen(BannerView& banner) {
    ListenToScreenEvents(banner);
    banner.onBannerAdLoaded.Add([this] { names.push_back("loaded"); });
    banner.onBannerAdLoadFailed.Add([this](const AdError& error) {
        names.push_back(fmt::format("load failed {}", AdErrorCodeName(error.code)));
    });
}

std::function<void(Reward)> AdEventLog::RewardRecorder() {
    return [this](const Reward& reward) {
        names.push_back(fmt::format("reward {} {}", reward.type, reward.amount));
    };
}

// Compares whole lines, details included: a reward of 10 coins is counted under "reward coins 10",
// not under "reward".
int AdEventLog::Count(const std::string& name) const {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

void AdEventLog::ListenToScreenEvents(Ad& ad) {
    ad.onAdPaid.Add([this](const AdValue& value) {
        names.push_back(fmt::format("paid {} {}", value.valueMicros, value.currencyCode));
    });
    ad.onAdImpressionRecorded.Add([this] { names.push_back("impression"); });
    ad.onAdClicked.Add([this] { names.push_back("clicked"); });
    ad.onAdFullScreenContentOpened.Add([this] { names.push_back("opened"); });
    ad.onAdFullScreenContentClosed.Add([this] { names.push_back("closed"); });
}

}  // namespace services::ads
