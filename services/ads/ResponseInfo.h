#pragma once

#include <string>

namespace services::ads {

// Which answer of the ad server an ad came from, for the log and for support requests.
struct ResponseInfo {
    // Unique per successful load.
    std::string responseId;
    // The adapter (mediation network) that served the ad.
    std::string adapterName;

    // "ResponseId: ..., Adapter: ...".
    std::string ToString() const;
};

}  // namespace services::ads
