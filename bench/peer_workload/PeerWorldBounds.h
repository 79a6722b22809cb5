#pragma once

// The portrait world of the peer workload: +-11 x +-20 units.
struct PeerWorldBounds {
    static constexpr float top = 20.0f;
    static constexpr float bottom = -20.0f;
    // Where objects start again: x in [-10, 10], bullets at the bottom, the others at the top.
    static constexpr float spawnHalfWidth = 10.0f;
    static constexpr float bulletStart = -18.0f;
    static constexpr float fallerStart = 18.0f;
};
