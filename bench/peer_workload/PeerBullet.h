#pragma once

#include "engine/core/Component.h"

// A bullet of the peer workload: flies up at a fixed speed and starts again at the bottom of the
// world, at a pseudo-random x, when it leaves the top or touches an enemy (a hit).
class PeerBullet : public engine::Component {
public:
    // Units per second, straight up.
    static constexpr float speed = 60.0f;
    static constexpr float radius = 0.2f;

    // Counts the hits of every bullet of the world (designer input: the world's counter).
    long* hits = nullptr;

    void OnEnable() override;
    // Before every physics step: back to the bottom once above the world.
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void StartAgain();
};
