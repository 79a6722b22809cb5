#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "server/Submission.h"

namespace server {

// What the service accepts from a client. Each check throws BadRequest, so a refused request never
// reaches the store.
class InputRules {
public:
    static constexpr std::size_t maxBodyBytes = 4096;
    static constexpr std::size_t maxNameLength = 12;
    static constexpr int maxLimit = 100;
    static constexpr const char* bodyTooLarge = "request body is larger than 4096 bytes";

    // A board key is a public id of exactly 64 lowercase hexadecimal digits.
    static void CheckBoardKey(std::string_view key);
    // The body of a submission: a JSON object with exactly "name" and "score".
    static Submission ParseSubmission(std::string_view body);
    // How many entries a fetch returns: 1 to maxLimit, maxLimit when the client gave none.
    static int ParseLimit(std::optional<std::string_view> text);
};

}  // namespace server
