#pragma once

#include <functional>
#include <optional>
#include <string>

namespace services::ads {
class Ad;
class FullScreenAd;
struct AdError;
struct ResponseInfo;
}  // namespace services::ads

// The log lines every ad format writes for the life of its ad on screen, in that format's words
// (the subject: "Banner view", "Interstitial ad", "Rewarded ad").
class AdEventLines {
public:
    // Logs paid, impression, clicked, opened and closed; afterClosed (when set) runs after the
    // closed line.
    static void Listen(services::ads::Ad& ad, const std::string& subject, std::function<void()> afterClosed);
    // Listen, and an error line when the ad fails to open, followed by afterFailed.
    static void ListenFullScreen(services::ads::FullScreenAd& ad, const std::string& subject,
                                 std::function<void()> afterClosed, std::function<void()> afterFailed);

    // The platform's answer as the log shows it; empty when there is none.
    static std::string ResponseText(const std::optional<services::ads::ResponseInfo>& response);
    static std::string ErrorText(const std::optional<services::ads::AdError>& error);
};
