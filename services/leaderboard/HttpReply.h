#pragma once

#include <string>

namespace services::leaderboard {

// What the service sent back: the status and the whole body.
struct HttpReply {
    int status = 0;
    std::string body;
};

}  // namespace services::leaderboard
