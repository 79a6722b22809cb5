#pragma once

#include <stdexcept>

namespace server {

// The leaderboard database could not be opened, read or written. The message names the file.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace server
