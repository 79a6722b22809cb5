#pragma once

#include <cstdint>

// What both versions of the peer workload are made of, so the engine's scene and the one written
// straight on Box2D stay the same workload: the enemies' grid, the sizes and speeds, and the seed.
struct PeerWorkloadValues {
    static constexpr float enemySpeed = 4.0f;
    static constexpr float enemySize = 1.6f;
    static constexpr float pickUpSpeed = 3.0f;
    static constexpr float pickUpRadius = 0.4f;
    static constexpr int gridColumns = 5;
    static constexpr float gridLeft = -8.0f;
    static constexpr float gridBottom = -18.0f;
    static constexpr float gridStep = 4.0f;
    static constexpr uint64_t seed = 12;
};
