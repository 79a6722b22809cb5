#pragma once

#include "engine/core/Component.h"

// An enemy or a pickup of the peer workload: falls at a fixed speed and comes back at the top of
// the world, at a random x, once below its bottom.
class PeerFaller : public engine::Component {
public:
    // Units per second, straight down (designer input).
    float speed = 0.0f;

    void OnEnable() override;
    // Before every physics step: back to the top once below the world.
    void FixedUpdate() override;
};
