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
    // A submission's body without a replay.
    static constexpr std::size_t maxPlainBodyBytes = 4096;
    // A replay file of a long run (some twenty minutes of play) and no more.
    static constexpr std::size_t maxReplayBytes = 512 * 1024;
    // The largest body the service reads: a submission carrying the largest replay in base64.
    static constexpr std::size_t maxBodyBytes = maxPlainBodyBytes + (maxReplayBytes + 2) / 3 * 4;
    static constexpr std::size_t maxNameLength = 12;
    static constexpr int maxLimit = 100;
    static constexpr const char* bodyTooLarge = "request body is larger than 4096 bytes";

    // A board key is a public id of exactly 64 lowercase hexadecimal digits.
    static void CheckBoardKey(std::string_view key);
    // A name is 1 to maxNameLength ASCII letters or digits.
    static void CheckName(std::string_view name);
    // The body of a submission: a JSON object with "name" and "score", and optionally "replay", the
    // base64 of the run's replay file (up to maxReplayBytes). Only a body with a replay may be
    // longer than maxPlainBodyBytes.
    static Submission ParseSubmission(std::string_view body);
    // How many entries a fetch returns: 1 to maxLimit, maxLimit when the client gave none.
    static int ParseLimit(std::optional<std::string_view> text);
};

}  // namespace server
