#pragma once

#include <stdexcept>
#include <string>

// Thrown by an ad format manager asked to act on an ad it does not hold; the ad coordinator catches
// it with the platform's own failures and logs its line for the call.
class AdObjectMissing : public std::runtime_error {
public:
    explicit AdObjectMissing(const std::string& what) : std::runtime_error(what) {}
};
