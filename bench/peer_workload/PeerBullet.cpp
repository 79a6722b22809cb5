/*
 * Bullets get their upward velocity when enabled, and both ends of a flight, passing the top and
 * touching an enemy, go through StartAgain.
 */
#include "bench/peer_workload/PeerBullet.h"

#include "bench/peer_workload/PeerWorldBounds.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

void PeerBullet::OnEnable() {
    GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, speed});
}

void PeerBullet::FixedUpdate() {
    if (transform().position().y > PeerWorldBounds::top) {
        StartAgain();
    }
}

void PeerBullet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // The tag is the name PeerWorld gives its enemy template, so the two strings must match.
    if (collision.gameObject().tag == "Enemy") {
        ++*hits;
        StartAgain();
    }
}

void PeerBullet::StartAgain() {
    transform().SetPosition(
        {engine::Random::Range(-PeerWorldBounds::spawnHalfWidth, PeerWorldBounds::spawnHalfWidth),
         PeerWorldBounds::bulletStart});
}
