/*
 * Runs a pooled enemy from activation to death. Start looks up its components once, while OnEnable
 * resets health and starts the timers at each activation, so state that must not survive reuse is
 * reset there. Bullet hits lower healthPoint and at 0 lead to DeactiveObject, which pays, plays
 * the effects, rolls the drop and switches the object off. Coroutines time the protected first
 * half second, the volleys and the health bar. The profile behind enemyObj is shared between
 * enemies and is only read here.
 */
#include "game/enemies/Enemy.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Animator.h"
#include "game/ambience/CameraManager.h"
#include "game/audio/AudioManager.h"
#include "game/enemies/EnemyExplosion.h"
#include "game/enemies/EnemyScriptObj.h"
#include "game/enemies/KillEffects.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjectsBullet.h"
#include "game/run/GameManager.h"

void Enemy::Start() {
    rb2d = GetComponent<engine::Rigidbody2D>();
    animator = GetComponent<engine::Animator>();
    audioManager = AudioManager::Ins();
    // Copied once, so a later change to the profile's speed doesn't reach an enemy that has
    // already started; health is read again at each activation.
    moveSpeed = enemyObj ? enemyObj->enemySpeed : 0.0f;
    if (!spriteRendererBarHP) {
        // Our own bar, never another enemy's.
        if (engine::SceneObject* bar = gameObject().FindChild("bar")) {
            spriteRendererBarHP = bar->GetComponent<engine::SpriteRenderer>();
        }
    }
    const bool hasRing = enemyObj && enemyObj->isPlayerHaveCircleBullet;
    if (circleBulletParent) {
        circleBulletParent->gameObject().SetActive(hasRing);
    }
    // A slot outside 1 to 5 gives no set, and bulletSpawnPosition then keeps what it held.
    if (const std::vector<engine::Transform*>* muzzles =
            MuzzleSet(enemyObj ? enemyObj->slotBulletOnceSpawn : 0)) {
        bulletSpawnPosition = *muzzles;
    }
}

void Enemy::OnEnable() {
    isEnemyCanGetHit = false;
    healthPoint = enemyObj ? enemyObj->enemyMaxHealth : 0;
    if (enemyObj && enemyObj->isPlayerHaveCircleBullet) {
        ActivateRing();
    }
    StartCoroutine(CorEnableCanGetHit());
    ShowHealthBar(healthPoint, healthPoint);
    // ShowHealthBar starts a coroutine that switches the bar on, so the bar is hidden after that
    // call, not before it.
    if (BarHPObject) {
        BarHPObject->SetActive(false);
    }
    if (enemyObj && enemyObj->isCanShot) {
        StartCoroutine(CorShootBullet(enemyObj->totalSpawnBullet, enemyObj->delaySpawnEnemyBullet));
    }
}

// An enemy that drove off the screen comes back without dying: its ring's old trails are cleared
// here, so the list holds this activation's trails only and no streak runs from where it left.
void Enemy::ActivateRing() {
    ClearRingTrails();
    if (!circleBulletParent) {
        return;
    }
    for (engine::SceneObject* ringBullet : circleBulletParent->gameObject().children()) {
        ringBullet->SetActive(true);
        if (auto* trail = ringBullet->GetComponent<engine::TrailRenderer>()) {
            trailRenderersCircleBullet.push_back(trail);
        }
    }
}

engine::Routine Enemy::CorEnableCanGetHit() {
    co_await engine::WaitForSeconds{0.5f};
    isEnemyCanGetHit = true;
    // Range leaves out its upper bound, as the index below relies on: 51 to 99 pass, so 49 of 100
    // rolls growl.
    if (engine::Random::Range(0, 100) >= 51 && audioManager && !audioManager->clipSfxEnemiesGrowl.empty()) {
        const auto& growls = audioManager->clipSfxEnemiesGrowl;
        PlayEffect(growls[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(growls.size())))]);
    }
}

// The delay comes before each volley: 3 volleys with a delay of 2 leave about 3, 5 and 7 seconds
// after activation.
engine::Routine Enemy::CorShootBullet(int totalSpawnBullet, float delaySpawnEnemyBullet) {
    poolingObjEnemyBullet = enemyObj->poolingObjectsEnemyBullet.Get();
    co_await engine::WaitForSeconds{1.0f};
    for (int volley = 0; volley < totalSpawnBullet; ++volley) {
        co_await engine::WaitForSeconds{delaySpawnEnemyBullet};
        FireVolley();
    }
}

void Enemy::FireVolley() {
    PlayEffect(audioManager ? audioManager->clipSfxEnemyShot : nullptr);
    if (!poolingObjEnemyBullet) {
        return;
    }
    // enemyObj is used unchecked because the volleys start only when there is a profile. Targeting
    // bullets get the speed as it is, the others get it negated.
    const float speed =
        enemyObj->isBulletTargeting ? enemyObj->bulletEnemySpeed : -enemyObj->bulletEnemySpeed;
    for (const engine::Transform* muzzle : bulletSpawnPosition) {
        poolingObjEnemyBullet->FireFrom(*muzzle, speed);
    }
}

void Enemy::Update() {
    if (rb2d) {
        // Set anew each frame, so the enemy follows its current rotation and a push from a
        // collision doesn't last.
        rb2d->SetVelocity(-transform().up() * moveSpeed);
    }
}

void Enemy::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject().tag != "Bullet") {
        return;
    }
    // Several bullets can touch in one physics step; an enemy that is dead or switched off ignores
    // the rest, so these hits can't make it die and pay twice.
    if (!isActiveAndEnabled() || !isEnemyCanGetHit || healthPoint <= 0) {
        return;
    }
    const GameManager* game = GameManager::Ins();
    // Damage is the game's current value, not one carried by the bullet, so an upgrade also counts
    // for bullets already in flight. With 30 health and a damage of 10, the third hit kills.
    healthPoint -= game ? game->bulletPlayerDamage : 0;
    if (healthPoint <= 0) {
        DeactiveObject();
        return;
    }
    PlayEffect(audioManager ? audioManager->clipSfxEnemyHit : nullptr);
    if (animator) {
        animator->Play("hit");
    }
    ShowHealthBar(healthPoint, enemyObj ? enemyObj->enemyMaxHealth : healthPoint);
}

void Enemy::ShowHealthBar(int health, int maxHealth) {
    // The casts come first because integer division would turn 7 of 10 into 0 instead of 0.7; a
    // maximum of 0 gives an empty bar.
    barHealthSizeWidth = maxHealth != 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.0f;
    if (spriteRendererBarHP) {
        spriteRendererBarHP->size = engine::Vec2{barHealthSizeWidth, spriteRendererBarHP->DrawnSize().y};
    }
    if (isActiveAndEnabled()) {
        StartCoroutine(YldShowBarHP());
    }
}

engine::Routine Enemy::YldShowBarHP() {
    if (BarHPObject) {
        BarHPObject->SetActive(true);
    }
    co_await engine::WaitForSeconds{4.0f};
    if (BarHPObject) {
        BarHPObject->SetActive(false);
    }
}

// Doesn't check whether the enemy is already dead: another call would pay and roll a drop again,
// so it must be called once per life.
void Enemy::DeactiveObject() {
    const engine::Vec3 position = transform().position();
    PlayEffect(audioManager ? audioManager->clipSfxEnemyDie : nullptr);
    if (CameraManager* camera = CameraManager::Ins()) {
        camera->ShakeCamera();
    }
    PoolManager* pools = PoolManager::Ins();
    if (pools) {
        pools->SpawnEnemyDieParticle(position);
    }
    GameManager* game = GameManager::Ins();
    const bool pays = game && !game->isGameOver && enemyObj;
    if (pays) {
        game->AddMoney(enemyObj->enemyValueMoney, position);
    }
    ShowKill(position, pays ? enemyObj->enemyValueMoney : 0);
    if (enemyObj && enemyObj->isPlayerHaveCircleBullet) {
        ClearRingTrails();
    }
    if (auto* explosion = GetComponent<EnemyExplosion>(); explosion && enemyObj) {
        explosion->Explosion(-enemyObj->bulletEnemySpeed);
    }
    DropPowerUp();
    // Comes last, so the burst and the drop still run while the enemy is active.
    gameObject().SetActive(false);
}

void Enemy::ShowKill(engine::Vec3 position, int paid) const {
    KillEffects* effects = KillEffects::Ins();
    if (!effects) {
        return;
    }
    const auto* picture = GetComponent<engine::SpriteRenderer>();
    effects->Burst(position.XY(), picture ? picture->DrawnSize() : engine::Vec2{1.0f, 1.0f}, paid);
}

void Enemy::ClearRingTrails() {
    for (engine::TrailRenderer* trail : trailRenderersCircleBullet) {
        trail->Clear();
    }
    trailRenderersCircleBullet.clear();
}

// The chance is percentageSpawnUtil percent; health comes first, and only for a hurt player.
void Enemy::DropPowerUp() {
    GameManager* game = GameManager::Ins();
    PoolManager* pools = PoolManager::Ins();
    if (!game || !pools || engine::Random::Range(0, 100) >= game->percentageSpawnUtil) {
        return;
    }
    const engine::Vec3 position = transform().position();
    // The roll is 0 to 50. At wave level 1 the 24 rolls below 24 choose health, at level 11 only
    // the 14 below 14. If the player isn't hurt, such a roll drops nothing and doesn't go on to
    // the other power-ups.
    if (engine::Random::Range(0, 51) < 25 - game->waveLevel) {
        if (game->playerHP < game->maxPlayerHP) {
            pools->SpawnPickUpHp(position, moveSpeed);
        }
        return;
    }
    // The roll is 0 to 40: ten numbers for each of the four kinds, and 40 drops nothing.
    const int powerUp = engine::Random::Range(0, 41);
    if (powerUp < 10) {
        pools->SpawnPickUpAuto(position, moveSpeed);
    } else if (powerUp < 20) {
        pools->SpawnPickUpCircle(position, moveSpeed);
    } else if (powerUp < 30) {
        pools->SpawnPickUpDrone(position, moveSpeed);
    } else if (powerUp < 40) {
        pools->SpawnPickUpShield(position, moveSpeed);
    }
}

void Enemy::PlayEffect(const engine::AudioClip* clip) {
    if (audioManager) {
        audioManager->PlayOneShotSfxEffect(clip);
    }
}

const std::vector<engine::Transform*>* Enemy::MuzzleSet(int slot) const {
    switch (slot) {
        case 1:
            return &bulletSpawnPosition1Slot;
        case 2:
            return &bulletSpawnPosition2Slot;
        case 3:
            return &bulletSpawnPosition3Slot;
        case 4:
            return &bulletSpawnPosition4Slot;
        case 5:
            return &bulletSpawnPosition5Slot;
        default:
            return nullptr;
    }
}
