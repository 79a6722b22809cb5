#pragma once

#include <cstdint>

namespace engine {
class Scene;
}  // namespace engine

// A fingerprint of what a run has come to in a riding scene: the run's money, wave level, health
// and game-over flag, the game clock and time scale, the player's position, and the position of
// every live enemy (with its health), bullet and pickup, in the scene's own order. Floats are hashed
// by their bits, so the smallest drift shows.
class StateHash {
public:
    static std::uint64_t Of(const engine::Scene& scene);
};
