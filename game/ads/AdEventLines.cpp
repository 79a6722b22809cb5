/*
 * Turns ad events into log lines that begin with the caller's subject, and passes the end of a
 * show on to the caller. ListenFullScreen builds on Listen and adds the failed opening with its
 * own follow-up. Handlers are only added here, so subscribing twice to one ad would double both
 * its lines and its follow-ups.
 */
#include "game/ads/AdEventLines.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "services/ads/FullScreenAd.h"

void AdEventLines::Listen(services::ads::Ad& ad, const std::string& subject,
                          std::function<void()> afterClosed) {
    // Each handler captures its own copy of subject, because events arrive after this call has
    // returned.
    ad.onAdPaid.Add([subject](const services::ads::AdValue& value) {
        engine::Log::Info(fmt::format("{} paid {} {}.", subject, value.valueMicros, value.currencyCode));
    });
    ad.onAdImpressionRecorded.Add([subject] { engine::Log::Info(subject + " recorded an impression."); });
    ad.onAdClicked.Add([subject] { engine::Log::Info(subject + " was clicked."); });
    ad.onAdFullScreenContentOpened.Add(
        [subject] { engine::Log::Info(subject + " full screen content opened."); });
    ad.onAdFullScreenContentClosed.Add([subject, afterClosed = std::move(afterClosed)] {
        engine::Log::Info(subject + " full screen content closed.");
        if (afterClosed) {
            afterClosed();
        }
    });
}

void AdEventLines::ListenFullScreen(services::ads::FullScreenAd& ad, const std::string& subject,
                                    std::function<void()> afterClosed, std::function<void()> afterFailed) {
    Listen(ad, subject, std::move(afterClosed));
    ad.onAdFullScreenContentFailed.Add([subject, afterFailed = std::move(afterFailed)](
                                           const services::ads::AdError& error) {
        engine::Log::Error(subject + " failed to open full screen content with error : " + error.ToString());
        // Called without a check, unlike afterClosed, so callers must pass a function that is set;
        // an empty std::function throws when called.
        afterFailed();
    });
}

// An empty answer gives an empty string, so callers can append the result to their line without
// testing it.
std::string AdEventLines::ResponseText(const std::optional<services::ads::ResponseInfo>& response) {
    return response ? response->ToString() : std::string();
}

std::string AdEventLines::ErrorText(const std::optional<services::ads::AdError>& error) {
    return error ? error->ToString() : std::string();
}
