#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vec3.h"
#include "game/data/SkillLevels.h"

namespace engine {
class AudioClip;
}  // namespace engine

class AudioManager;
class ScrollUVController;
class SpawnBulletPlayer;
class SpawnEnemy;

// The controller of a run: the start countdown, the wave timer and wave level with its level-up
// gates, the over mode, money, health, game over with the high score, revive; and the player's
// attributes with their six skill levels. Game clock = game seconds since the scene was loaded.
class GameManager : public engine::Component {
public:
    // The live controller, or nullptr once its scene is gone.
    static GameManager* Ins() { return ins.Get(); }

    // True from the fatal hit until a revive.
    bool isGameOver = false;
    // Current wave level; its start value is a designer input.
    int waveLevel = 1;
    // Wave timer period in seconds (designer input); grows by 5 at every even wave level reached.
    float durationChangeWaveLevel = 45.0f;
    // Road scroll speed added at every new wave level (designer input).
    float incrementUvSpeed = 0.005f;
    // Power-up drop chance in percent.
    int percentageSpawnUtil = 5;
    // Money earned in this run.
    int updateMoney = 0;
    // References taken from the scene when the run starts, unless set in the scene.
    SpawnEnemy* spawnEnemy = nullptr;
    ScrollUVController* scrollUVController = nullptr;
    SpawnBulletPlayer* spawnBulletPlayer = nullptr;
    // Taken from its slot when the run starts.
    AudioManager* audioManager = nullptr;
    // The level-up gate that falls down the road (designer input).
    engine::Prefab TriggerLevelUpPlayer;

    // Skill levels (designer inputs).
    LevelMoveSpeed playerMoveSpeed = LevelMoveSpeed::level1;
    LevelMaxHP playerMaxHP = LevelMaxHP::level1;
    LevelBulletSpeed playerBulletSpeed = LevelBulletSpeed::level1;
    LevelFireRate playerFireRate = LevelFireRate::level1;
    LevelBulletPower playerBulletPower = LevelBulletPower::level1;
    LevelBulletSlot playerBulletSlot = LevelBulletSlot::level1;

    // Live attributes; the run's start overwrites them from the skill levels.
    // Move speed of the touch stick, world units per second.
    float playerSpeed = 12.0f;
    int playerHP = 0;
    int maxPlayerHP = 5;
    // Speed of the player's bullets, world units per second.
    float bulletPlayerSpeed = 50.0f;
    // Seconds between the gun's volleys.
    float delaySpawnBulletPlayer = 0.5f;
    // Health taken from an enemy per bullet hit.
    int bulletPlayerDamage = 10;
    // Bullet slots of a volley, 1..5.
    int slotBulletPlayer = 0;

    // At creation: takes the instance slot.
    void Awake() override;
    // Before the first frame: the run starts (references, skills, full health, countdown).
    void Start() override;
    // Every frame: the wave timer and the over mode.
    void Update() override;
    // After every frame: keeps the game frozen behind the game-over screen.
    void LateUpdate() override;

    // Opens "Panel Cooldown" and counts 3-2-1 in real time with the game frozen.
    void CooldownStartGameplay(bool isShowWavePanel);
    // A countdown is running.
    bool IsCountingDown() const { return !countdowns.empty(); }
    // Stops every running countdown where it is, the game left frozen; the next countdown shows the
    // wave banner that a stopped one was to show.
    void StopCountdown();
    // The player entered a level-up gate: the upgrade offer opens, unless the run is over.
    void ShowUiNewWaveLevel();
    // Both upgrade choices are made: the next wave level starts.
    void SaveNewWaveLevel();
    // A destroyed enemy pays; the total saturates instead of wrapping.
    void AddMoney(int valueToAdd, engine::Vec3 posEnemy);
    // An enemy reached the player: one health point, and game over at 0.
    void PlayerHit();
    // Back from game over with exactly hpPlayer health.
    void PlayerRevive(int hpPlayer);
    // The road's current scroll speed.
    float GetScrollUvSpeed() const;
    // The final phase (from wave level 10) is running.
    bool IsOverMode() const { return isOverMode; }

    // Raises skill indexSkill (1 move speed, 2 max health, 3 bullet speed, 4 fire rate, 5 power,
    // 6 slots) by one level, then applies all levels.
    void SetEnumLevelSkills(int indexSkill);
    // Copies the six levels into the live attributes and the gun; refills health.
    void SetLevelSkill();

    int GetValuePlayerSpeed() const;
    void SetVAluePlayerSpeed(int value);
    int GetValuePlayerHP() const { return playerHP; }
    void SetVAluePlayerHP(int value);
    int GetValuePlayerMaxHP() const { return maxPlayerHP; }
    void SetVAluePlayerMaxHP(int value);
    float GetValuePlayerBulletSpeed() const { return bulletPlayerSpeed; }
    void SetValuePlayerBulletSpeed(float value) { bulletPlayerSpeed = value; }
    float GetValuePlayerBulletSpawnSpeed() const { return delaySpawnBulletPlayer; }
    void SetValuePlayerBulletSpawnSpeed(float value);
    int GetValuePlayerBulletDamage() const { return bulletPlayerDamage; }
    // Damage, and the bullet look that goes with it (level 2 to 5 for 20 to 50, else level 1).
    void SetValuePlayerBulletDamage(int value);
    int GetValuePlayerBulletMulti() const { return slotBulletPlayer; }
    void SetValuePlayerBulletMulti(int value);

private:
    // Seconds between drop-chance decrements in over mode.
    static constexpr int timeOverMode = 10;

    // One running countdown: its routine, and whether it ends with the wave banner.
    struct Countdown {
        uint64_t serial = 0;
        engine::RoutineHandle routine;
        bool showsBanner = false;
    };

    engine::Routine CorCooldownStartGameplay(bool isShowWavePanel, uint64_t serial);
    // One level up, or the max-level message at level5.
    template <class Level>
    static void RaiseSkill(Level& skill, const char* maxLevelMessage);
    void RunWaveTimer(float gameClock);
    void RunOverMode(float gameClock);
    void ReleaseLevelUpGate();
    void GameOver();
    void SaveHighScore();
    void TakeSceneReferences();
    void ClearEnemies();
    void PlayEffect(const engine::AudioClip* clip);

    static inline engine::InstanceSlot<GameManager> ins;

    // Game-clock time at which the wave timer next fires.
    float durationWaveLevel = 0.0f;
    bool isOverMode = false;
    // Game-clock time of the next drop-chance decrement in over mode.
    float timeOverModeDuration = 0.0f;
    // The countdowns running side by side, oldest first; each leaves the list when it ends.
    std::vector<Countdown> countdowns;
    uint64_t nextCountdownSerial = 0;
    // A stopped countdown's wave banner, still to be shown.
    bool owesWaveBanner = false;
};
