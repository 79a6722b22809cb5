#pragma once

#include <stdexcept>

namespace server {

// A request the service refuses. The message goes back to the client as the error text, so it says
// what a well-formed request looks like.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace server
