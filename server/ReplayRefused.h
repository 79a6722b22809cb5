#pragma once

#include <stdexcept>
#include <string>

namespace server {

// A submission whose replay does not back its score, with the status the client gets: 400 for a
// replay that is not a readable replay file, 422 for one that plays but does not reach the score or
// does not reproduce its own recording, 503 when every check is busy.
class ReplayRefused : public std::runtime_error {
public:
    ReplayRefused(int status, const std::string& reason) : std::runtime_error(reason), httpStatus(status) {}
    int status() const { return httpStatus; }

private:
    int httpStatus;
};

}  // namespace server
