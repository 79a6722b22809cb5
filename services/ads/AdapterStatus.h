#pragma once

#include <string>

namespace services::ads {

// How one ad network adapter came out of the platform's initialisation.
struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

}  // namespace services::ads
