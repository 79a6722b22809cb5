/*
 * Carries a reusable bullet through activation, flight and impact. Awake looks up the parts once,
 * OnEnable resets what a previous flight left behind, LateUpdate drives the body, and a collision
 * switches the object off until its next activation.
 */
#include "game/player/BulletPlayer.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "game/player/Player.h"
#include "game/pools/PoolManager.h"

void BulletPlayer::Awake() {
    rb2d = GetComponent<engine::Rigidbody2D>();
    trailRenderer = gameObject().GetComponentInChildren<engine::TrailRenderer>(true);
}

void BulletPlayer::OnEnable() {
    if (trailRenderer) {
        // A reused bullet starts far from where it ended, and the old trail points would draw a
        // streak across that gap.
        trailRenderer->Clear();
    }
    if (isBulletTargeting) {
        StartCoroutine(CorFindPlayer());
    }
}

engine::Routine BulletPlayer::CorFindPlayer() {
    co_await engine::WaitForSeconds{findPlayerDelay};
    player.Reset(scene().FindObjectOfType<Player>());
}

void BulletPlayer::LateUpdate() {
    if (!rb2d) {
        return;
    }
    if (!isBulletTargeting) {
        rb2d->SetVelocity(transform().up() * bulletSpeed);
        return;
    }
    const Player* homingOn = player.Get();
    if (!homingOn) {
        rb2d->SetVelocity(transform().up() * -bulletSpeed);
        return;
    }
    target = homingOn->transform().position().XY();
    // At a speed of 10 and a frame of 0.02 s the step is at most 0.2 units.
    rb2d->MovePosition(engine::Vec2::MoveTowards(transform().position().XY(), target,
                                                 bulletSpeed * engine::Time::deltaTime));
}

void BulletPlayer::OnCollisionEnter2D(const engine::Collision2D&) {
    if (PoolManager* pools = PoolManager::Ins()) {
        pools->SpawnBulletParticle(transform().position());
    }
    gameObject().SetActive(false);
}
