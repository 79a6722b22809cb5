/*
 * Turns contacts into effects by tag, and keeps the four power-ups as countdown timers. Taking a
 * pickup sets its timer; Update runs the timers down, and LateUpdate derives the visible parts,
 * the shield flag and the gun's auto and drone flags from them, so nothing else has to switch a
 * power-up off. A harmful touch shakes the camera, reports the hit to GameManager and starts a
 * coroutine that holds isPlayerImmune while the sprites blink. Start must have recorded the sprite
 * colours before that coroutine can restore them.
 */
#include "game/player/Player.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "game/ambience/CameraManager.h"
#include "game/audio/AudioManager.h"
#include "game/data/SkillLevels.h"
#include "game/enemies/Enemy.h"
#include "game/interface/InterfaceManager.h"
#include "game/player/SpawnBulletPlayer.h"
#include "game/pools/PoolManager.h"
#include "game/run/GameManager.h"

namespace {

constexpr int immunityBlinks = 10;
constexpr float blinkSeconds = 0.1f;

void SetActiveIfSet(engine::SceneObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// May end a little below zero: 0.01 s left minus a 0.02 s frame gives -0.01, where it then stays.
// Readers must therefore test for more than zero, not for equality.
void RunDown(float& remaining) {
    if (remaining > 0.0f) {
        remaining -= engine::Time::deltaTime;
    }
}

}  // namespace

void Player::Start() {
    spawnBulletPlayer = gameObject().GetComponentInChildren<SpawnBulletPlayer>();
    audioManager = AudioManager::Ins();
    for (engine::SceneObject* part : {playerAuto, playerCircle, playerDrone, playerShield}) {
        SetActiveIfSet(part, false);
    }
    // Refilled from empty so that index i here is the same sprite as spriteRenderer[i], which
    // SetSpritesColour relies on when it removes the tint.
    listDefaultColorImgPlayer.clear();
    for (const engine::SpriteRenderer* sprite : spriteRenderer) {
        listDefaultColorImgPlayer.push_back(sprite->color);
    }
}

void Player::Update() {
    RunDown(utilAutoDuration);
    RunDown(utilCircleDuration);
    RunDown(utilDroneDuration);
    RunDown(utilShieldDuration);
}

void Player::LateUpdate() {
    const bool autoOn = utilAutoDuration > 0.0f;
    const bool droneOn = utilDroneDuration > 0.0f;
    SetActiveIfSet(playerAuto, autoOn);
    SetActiveIfSet(playerCircle, utilCircleDuration > 0.0f);
    SetActiveIfSet(playerDrone, droneOn);
    // TouchEnemy reads this flag, not the timer, so a shield just picked up protects from the next
    // LateUpdate on.
    isPlayerShield = utilShieldDuration > 0.0f;
    SetActiveIfSet(playerShield, isPlayerShield);
    if (spawnBulletPlayer) {
        spawnBulletPlayer->isPlayerAutoActive = autoOn;
        spawnBulletPlayer->isPlayerDroneActive = droneOn;
    }
}

void Player::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::SceneObject& other = collision.gameObject();
    const std::string& tag = other.tag;
    if (tag == "Enemy") {
        TouchEnemy(other);
    } else if (tag == "Hp") {
        TakeHp(other);
    } else if (tag == "Auto") {
        StartPowerUp(other, "auto", utilAutoDuration, utilAutoDurationTime, startAutoColorParticle);
    } else if (tag == "Circle") {
        // Chooses the ring's level first; LateUpdate shows the ring itself once the timer set
        // below is running.
        TakeCircle();
        StartPowerUp(other, "circle", utilCircleDuration, utilCircleDurationTime, startCircleColorParticle);
    } else if (tag == "Drone") {
        StartPowerUp(other, "drone", utilDroneDuration, utilDroneDurationTime, startDroneColorParticle);
    } else if (tag == "Shield") {
        StartPowerUp(other, "shield", utilShieldDuration, utilShieldDurationTime, startShieldColorParticle);
    }
}

// While immune the enemy just vanishes, without harm or reward; a shielded player destroys it.
void Player::TouchEnemy(engine::SceneObject& enemy) {
    enemy.SetActive(false);
    if (isPlayerImmune) {
        return;
    }
    if (isPlayerShield) {
        if (Enemy* destroyed = enemy.GetComponent<Enemy>()) {
            destroyed->DeactiveObject();
        }
        return;
    }
    if (CameraManager* camera = CameraManager::Ins()) {
        camera->ShakeCameraDouble();
    }
    if (GameManager* game = GameManager::Ins()) {
        game->PlayerHit();
    }
    PlayerGotHit();
}

// A full player uses the pickup up without healing.
void Player::TakeHp(engine::SceneObject& pickUp) {
    PlayEffect(audioManager ? audioManager->clipSfxPlayerPickUp : nullptr);
    if (GameManager* game = GameManager::Ins();
        game && game->GetValuePlayerHP() < game->GetValuePlayerMaxHP()) {
        game->SetVAluePlayerHP(game->GetValuePlayerHP() + 1);
    }
    pickUp.SetActive(false);
    if (PoolManager* pools = PoolManager::Ins()) {
        pools->SpawnPickUpHpParticle(pickUp.transform().position());
    }
}

// The ring shows the child of the bullet power at the moment it was taken, and keeps it.
void Player::TakeCircle() {
    if (!playerCircle) {
        return;
    }
    // Clears the level chosen by an earlier pickup; otherwise two levels could show at once after
    // the bullet power changed.
    for (engine::SceneObject* level : playerCircle->children()) {
        level->SetActive(false);
    }
    const GameManager* game = GameManager::Ins();
    const std::optional<int> powerLevel =
        game ? SkillLevels<LevelBulletPower>::LevelNumber(game->playerBulletPower) : std::nullopt;
    // Levels count from 1 and children from 0: power level 3 picks child 2, and no known level
    // falls back to child 0. A level beyond the last child leaves every level hidden.
    const int chosenIndex = powerLevel ? *powerLevel - 1 : 0;
    if (chosenIndex >= playerCircle->childCount()) {
        return;
    }
    engine::SceneObject& chosen = playerCircle->GetChild(chosenIndex);
    // Gems are switched on one by one, so one that was switched off by itself during an earlier
    // ring comes back.
    for (engine::SceneObject* ringBullet : chosen.children()) {
        ringBullet->SetActive(true);
    }
    chosen.SetActive(true);
}

// A new pickup restarts the full length; it does not add to what is left.
void Player::StartPowerUp(engine::SceneObject& pickUp, const char* utilName, float& remaining,
                          float fullLength, engine::Rgba particleColour) {
    PlayEffect(audioManager ? audioManager->clipSfxPlayerPickUp : nullptr);
    if (InterfaceManager* interface = InterfaceManager::Ins()) {
        interface->SetUnitiliesDuration(utilName, fullLength);
    }
    // A reference to the caller's timer field, which is what makes LateUpdate show the part.
    remaining = fullLength;
    pickUp.SetActive(false);
    if (PoolManager* pools = PoolManager::Ins()) {
        pools->SpawnPickUpUtilsParticle(transform().position(), particleColour);
    }
}

void Player::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag == "TriggerUp") {
        PassGate(other);
    }
}

// The gate's collider is switched off so it cannot open the offer twice.
void Player::PassGate(engine::Collider2D& gate) {
    PlayEffect(audioManager ? audioManager->clipSfxPlayerTriggerUpSkill : nullptr);
    if (GameManager* game = GameManager::Ins()) {
        game->ShowUiNewWaveLevel();
    }
    // The gate object lives on for gateLingerSeconds while it closes, so its collider has to go
    // now.
    gate.SetEnabled(false);
    scene().Destroy(gate.gameObject(), gateLingerSeconds);
    if (auto* animator = gate.gameObject().GetComponent<engine::Animator>()) {
        animator->Play("close");
    }
}

// Does not look at isPlayerImmune itself; TouchEnemy returns before this call while the flag is
// set.
void Player::PlayerGotHit() {
    StartCoroutine(CorPlayerGotHit());
}

// Each blink hides one sprite for 0.1 s; the count of 10 is checked after a whole pass over the
// sprites, so n sprites stay immune for 0.1 x n x ceil(10 / n) seconds.
engine::Routine Player::CorPlayerGotHit() {
    int counter = immunityBlinks;
    isPlayerImmune = true;
    SetSpritesColour(true);
    while (counter > 0) {
        // The coroutine is suspended in the middle of this vector, so spriteRenderer must not gain
        // or lose entries while the blinking runs. Two sprites take 5 passes, 1.0 s; three take 4
        // passes, 12 blinks and 1.2 s.
        for (engine::SpriteRenderer* sprite : spriteRenderer) {
            sprite->enabled = false;
            co_await engine::WaitForSeconds{blinkSeconds};
            sprite->enabled = true;
            --counter;
        }
        // With no sprites the counter would never fall and nothing would suspend, so the loop
        // would hang the game; immunity then ends at once.
        if (spriteRenderer.empty()) {
            break;
        }
    }
    isPlayerImmune = false;
    SetSpritesColour(false);
    co_await engine::NextFrame{};
}

void Player::SetSpritesColour(bool hitTint) {
    for (size_t i = 0; i < spriteRenderer.size(); ++i) {
        if (hitTint) {
            spriteRenderer[i]->color = clrPlayerGotHit;
        } else if (i < listDefaultColorImgPlayer.size()) {
            spriteRenderer[i]->color = listDefaultColorImgPlayer[i];
        }
    }
}

void Player::TurnOnOffLight(bool isTurnOn) {
    SetActiveIfSet(lightObj, isTurnOn);
}

void Player::PlayEffect(const engine::AudioClip* clip) {
    if (audioManager) {
        audioManager->PlayOneShotSfxEffect(clip);
    }
}
