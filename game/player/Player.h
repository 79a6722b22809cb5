#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Rgba.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

class AudioManager;
class SpawnBulletPlayer;

// What happens when the player's body touches something: an enemy hurts (unless the shield is up,
// which destroys the enemy instead), a health pickup heals one point, the four power-up pickups start
// their timers, and the level-up gate opens the upgrade offer. After a hit the player blinks, immune,
// for about a second.
class Player : public engine::Component {
public:
    // The headlight, switched by the day and night cycle (designer input).
    engine::SceneObject* lightObj = nullptr;
    // Every sprite of the player's image that blinks and is tinted on a hit (designer input).
    std::vector<engine::SpriteRenderer*> spriteRenderer;
    // The immunity after a hit is running.
    bool isPlayerImmune = false;
    // Tint of all player sprites during immunity (designer input).
    engine::Rgba clrPlayerGotHit{1.0f, 0.45f, 0.4f, 1.0f};
    // Each sprite's own colour, recorded when the player first runs, in the order of spriteRenderer.
    std::vector<engine::Rgba> listDefaultColorImgPlayer;
    // The gun among the body's children, and the audio manager, taken when the player first runs.
    SpawnBulletPlayer* spawnBulletPlayer = nullptr;
    AudioManager* audioManager = nullptr;
    // The visible parts of the four power-ups, children of the body (designer inputs). The ring has one
    // child per bullet power level, each holding that level's ring bullets.
    engine::SceneObject* playerAuto = nullptr;
    engine::SceneObject* playerCircle = nullptr;
    engine::SceneObject* playerDrone = nullptr;
    engine::SceneObject* playerShield = nullptr;
    // Game seconds left of each power-up.
    float utilAutoDuration = 0.0f;
    float utilCircleDuration = 0.0f;
    float utilDroneDuration = 0.0f;
    float utilShieldDuration = 0.0f;
    // Full length of each power-up in seconds (designer inputs).
    float utilAutoDurationTime = 10.0f;
    float utilCircleDurationTime = 10.0f;
    float utilDroneDurationTime = 10.0f;
    float utilShieldDurationTime = 10.0f;
    // Tint of the pickup effect of each power-up (designer inputs).
    engine::Rgba startAutoColorParticle = engine::Rgba::White();
    engine::Rgba startCircleColorParticle = engine::Rgba::White();
    engine::Rgba startDroneColorParticle = engine::Rgba::White();
    engine::Rgba startShieldColorParticle = engine::Rgba::White();
    // The shield is up; follows utilShieldDuration every frame.
    bool isPlayerShield = false;

    // Seconds the gate stays after the player has passed it.
    static constexpr float gateLingerSeconds = 5.0f;

    // Before the first frame: gun, audio, power-ups hidden, sprite colours recorded.
    void Start() override;
    // Every frame: the power-up timers run down.
    void Update() override;
    // After every frame: each power-up's part and flag follow its timer.
    void LateUpdate() override;
    // Enemies and pickups.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // The level-up gate.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Starts the blinking immunity.
    void PlayerGotHit();
    void TurnOnOffLight(bool isTurnOn);

private:
    engine::Routine CorPlayerGotHit();
    void TouchEnemy(engine::SceneObject& enemy);
    void TakeHp(engine::SceneObject& pickUp);
    void TakeCircle();
    void StartPowerUp(engine::SceneObject& pickUp, const char* utilName, float& remaining, float fullLength,
                      engine::Rgba particleColour);
    void PassGate(engine::Collider2D& gate);
    void PlayEffect(const engine::AudioClip* clip);
    void SetSpritesColour(bool hitTint);
};
