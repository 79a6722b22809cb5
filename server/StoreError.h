#pragma once

#include <stdexcept>

namespace server {

// The leaderboard store could not be opened, read or written. The message names the database file
// or the Redis address.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace server
