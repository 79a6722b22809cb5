#pragma once

#include <cstdint>
#include <string>

namespace server {

// One score a client publishes, already checked by InputRules.
struct Submission {
    // 1 to 12 ASCII letters or digits; letter case matters.
    std::string name;
    // Money score, 0 to 2147483647.
    std::int32_t score = 0;
    // The bytes of the replay file of the run that reached the score; empty when none was sent.
    std::string replay;
};

}  // namespace server
