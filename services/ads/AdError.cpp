/*
 * Puts ad failures into words for the log.
 */
#include "services/ads/AdError.h"

#include <fmt/format.h>

namespace services::ads {

std::string_view AdErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::InternalError:
            return "InternalError";
        case AdErrorCode::InvalidRequest:
            return "InvalidRequest";
        case AdErrorCode::NetworkError:
            return "NetworkError";
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::AdAlreadyUsed:
            return "AdAlreadyUsed";
        case AdErrorCode::AdNotAvailable:
            return "AdNotAvailable";
        case AdErrorCode::AnotherAdShowing:
            return "AnotherAdShowing";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "Unknown";
}

std::string AdError::ToString() const {
    // Message "No ad", code NoFill and domain "Demo" give "No ad (NoFill, Demo)".
    return fmt::format("{} ({}, {})", message, AdErrorCodeName(code), domain);
}

}  // namespace services::ads
