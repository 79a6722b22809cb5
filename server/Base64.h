#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

// Standard base64 (RFC 4648, with padding), for binary files carried in JSON.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // The bytes, or nothing when text is not canonical padded base64 (a wrong length, a foreign
    // character, padding in the middle, stray bits in the last character).
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace server
