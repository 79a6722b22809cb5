/*
 * Joins the response id and the adapter name into one line.
 */
#include "services/ads/ResponseInfo.h"

#include <fmt/format.h>

namespace services::ads {

std::string ResponseInfo::ToString() const {
    return fmt::format("ResponseId: {}, Adapter: {}", responseId, adapterName);
}

}  // namespace services::ads
