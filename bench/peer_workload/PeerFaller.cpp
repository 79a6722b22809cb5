/*
 * Fallers get their downward velocity when enabled, so speed must be set before that; afterwards a
 * faller below the bottom just has its position changed.
 */
#include "bench/peer_workload/PeerFaller.h"

#include "bench/peer_workload/PeerWorldBounds.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"

void PeerFaller::OnEnable() {
    GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, -speed});
}

void PeerFaller::FixedUpdate() {
    if (transform().position().y < PeerWorldBounds::bottom) {
        transform().SetPosition(
            {engine::Random::Range(-PeerWorldBounds::spawnHalfWidth, PeerWorldBounds::spawnHalfWidth),
             PeerWorldBounds::fallerStart});
    }
}
