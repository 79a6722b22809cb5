#pragma once

#include <string>

namespace services::ads {

// What a rewarded ad grants once it has been watched to the end; set per ad unit.
struct Reward {
    std::string type;
    double amount = 0.0;
};

}  // namespace services::ads
