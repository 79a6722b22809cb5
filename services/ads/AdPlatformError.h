#pragma once

#include <stdexcept>
#include <string>

namespace services::ads {

// Thrown when ad code calls into the platform in a way it cannot serve (no platform installed);
// the game's ad coordinator catches it. Load and show failures arrive as events instead.
class AdPlatformError : public std::runtime_error {
public:
    explicit AdPlatformError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace services::ads
