#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace services::leaderboard {

// Standard base64 with padding, for a replay file carried in a JSON submission.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
};

}  // namespace services::leaderboard
