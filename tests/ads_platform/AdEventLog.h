#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/ads/BannerView.h"
#include "services/ads/FullScreenAd.h"
#include "services/ads/Reward.h"

namespace services::ads {

// Writes down every event an ad raises, by short name ("opened", "impression", "paid 1500 IDR",
// "clicked", "closed", "failed NoFill", "loaded", "load failed NoFill", "reward Hadiah 1"), in order.
class AdEventLog {
public:
    void Listen(FullScreenAd& ad);
    void Listen(BannerView& banner);
    // A reward callback that writes the reward down.
    std::function<void(Reward)> RewardRecorder();

    const std::vector<std::string>& events() const { return names; }
    int Count(const std::string& name) const;
    void Clear() { names.clear(); }

private:
    void ListenToScreenEvents(Ad& ad);

    std::vector<std::string> names;
};

}  // namespace services::ads
