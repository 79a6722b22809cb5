/*
 * Starts from the member defaults and replaces only the address, and only when the environment
 * variable is set and not empty.
 */
#include "services/leaderboard/HttpLeaderboardSettings.h"

#include <cstdlib>

namespace services::leaderboard {

HttpLeaderboardSettings HttpLeaderboardSettings::FromEnvironment() {
    HttpLeaderboardSettings settings;
    const char* url = std::getenv(urlVariable);
    if (url && *url) {
        settings.baseUrl = url;
    }
    return settings;
}

}  // namespace services::leaderboard
