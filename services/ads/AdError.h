#pragma once

#include <string>
#include <string_view>

namespace services::ads {

// Why a load found no ad or a show did not open.
enum class AdErrorCode {
    // The platform failed on its own side.
    InternalError,
    // The request cannot be served as asked (an empty ad unit id).
    InvalidRequest,
    // The ad server could not be reached.
    NetworkError,
    // The request was fine but no ad was available for it.
    NoFill,
    // A full-screen ad is shown once; this one has been.
    AdAlreadyUsed,
    // The ad was destroyed, or its platform has shut down.
    AdNotAvailable,
    // Only one full-screen ad is on screen at a time.
    AnotherAdShowing,
};

// The code's own name, "NoFill" say.
std::string_view AdErrorCodeName(AdErrorCode code);

// A load or show failure as the platform reports it.
struct AdError {
    AdErrorCode code = AdErrorCode::InternalError;
    // One sentence for the log.
    std::string message;
    // The platform that reported it.
    std::string domain;

    // "message (CodeName, domain)": the form ad code writes to the log.
    std::string ToString() const;
};

}  // namespace services::ads
