#pragma once

#include <stdexcept>
#include <string>

// Thrown when a scene cannot be built from its designer data (an enemy profile, the scene values);
// its line is in the log already, so whoever catches it stops without logging it again.
class SceneDataError : public std::runtime_error {
public:
    explicit SceneDataError(const std::string& what) : std::runtime_error(what) {}
};
