/*
 * Drives a run through two game-clock timers polled every frame and through events reported by
 * other objects, such as hits, money and upgrade choices. The wave timer releases gates until over
 * mode takes its place, and over mode then lowers the drop chance step by step. Countdowns and
 * game over both act on the global time scale: a countdown releases it at its end, while the
 * game-over flag freezes it again after every frame. The interface, camera and pools are looked up
 * at each use and skipped when absent.
 */
#include "game/run/GameManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ambience/CameraManager.h"
#include "game/audio/AudioManager.h"
#include "game/common/SaturatingInt.h"
#include "game/enemies/SpawnEnemy.h"
#include "game/interface/InterfaceManager.h"
#include "game/player/SpawnBulletPlayer.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PrefabCopy.h"
#include "game/road/ScrollUVController.h"
#include "game/savedata/SaveDataManager.h"

using engine::Time;

void GameManager::Awake() {
    ins.Set(this);
}

void GameManager::Start() {
    isGameOver = false;
    audioManager = AudioManager::Ins();
    // Must come before the skills are applied: the bullet setters pass their values to the gun
    // only if its reference is already there.
    TakeSceneReferences();
    SetLevelSkill();
    playerHP = maxPlayerHP;
    if (InterfaceManager* interface = InterfaceManager::Ins()) {
        interface->UpdatePlayerHP();
    }
    CooldownStartGameplay(true);
    // The first gate is due one full period after the scene loads, at 45 s with the default.
    durationWaveLevel = durationChangeWaveLevel;
}

void GameManager::TakeSceneReferences() {
    if (!spawnEnemy) {
        spawnEnemy = scene().FindObjectOfType<SpawnEnemy>();
    }
    if (!scrollUVController) {
        scrollUVController = scene().FindObjectOfType<ScrollUVController>();
    }
    if (!spawnBulletPlayer) {
        spawnBulletPlayer = scene().FindObjectOfType<SpawnBulletPlayer>();
    }
}

void GameManager::Update() {
    const float gameClock = Time::timeSinceLevelLoad;
    RunWaveTimer(gameClock);
    RunOverMode(gameClock);
}

void GameManager::LateUpdate() {
    if (isGameOver) {
        // Repeated every frame because a countdown that ends during game over sets the time scale
        // back to 1.
        Time::timeScale = 0.0f;
    }
}

void GameManager::RunWaveTimer(float gameClock) {
    if (gameClock < durationWaveLevel || isOverMode) {
        return;
    }
    // Counts from the frame that fired, not from the due time: firing at 45.02 with a period of 45
    // makes the next one due at 90.02. The timer is re-armed even when no gate comes out.
    durationWaveLevel = gameClock + durationChangeWaveLevel;
    ReleaseLevelUpGate();
}

void GameManager::ReleaseLevelUpGate() {
    if (waveLevel < 1 || waveLevel > 9 || !TriggerLevelUpPlayer.IsSet()) {
        return;
    }
    engine::Transform& gate = PrefabCopy::Make(scene(), TriggerLevelUpPlayer).transform();
    // Only x and y are replaced; the copy keeps the z it was made with.
    gate.SetPositionAndRotation({0.0f, 25.0f, gate.position().z}, {});
}

void GameManager::RunOverMode(float gameClock) {
    // The chance check ends the phase for good: once it reaches 0 this method does nothing more,
    // so the wave level is raised here a single time, from 10 to 11 in a run begun at level 1.
    if (gameClock < timeOverModeDuration || !isOverMode || percentageSpawnUtil < 1) {
        return;
    }
    timeOverModeDuration = gameClock + static_cast<float>(timeOverMode);
    --percentageSpawnUtil;
    if (percentageSpawnUtil <= 0) {
        engine::Log::Info("Entering GameOver Mode!!");
        ++waveLevel;
        if (InterfaceManager* interface = InterfaceManager::Ins()) {
            interface->ShowPanelWavelevel();
        }
    }
    engine::Log::Info(fmt::format("Decrease Spawn Util Chance : {}", percentageSpawnUtil));
}

void GameManager::CooldownStartGameplay(bool isShowWavePanel) {
    if (InterfaceManager* interface = InterfaceManager::Ins()) {
        interface->ShowPanel("Panel Cooldown");
    }
    // A banner owed by a stopped countdown is passed to this one and the debt cleared, so it is
    // shown once even when the caller asked for none.
    const bool showsBanner = isShowWavePanel || owesWaveBanner;
    owesWaveBanner = false;
    const uint64_t serial = ++nextCountdownSerial;
    // Entered before the routine starts, since the routine runs at once up to its first wait.
    countdowns.push_back({serial, {}, showsBanner});
    const engine::RoutineHandle routine = StartCoroutine(CorCooldownStartGameplay(showsBanner, serial));
    // Looked up by serial rather than through a kept reference, since the routine's first stretch
    // has already run and the list may have changed meanwhile. If the entry is gone, the handle is
    // simply dropped.
    for (Countdown& running : countdowns) {
        if (running.serial == serial) {
            running.routine = routine;
        }
    }
}

// A stopped routine never reaches the code at its end that removes its entry and restarts time, so
// the list is emptied here and the time scale is left alone.
void GameManager::StopCountdown() {
    for (const Countdown& running : countdowns) {
        StopCoroutine(running.routine);
        owesWaveBanner = owesWaveBanner || running.showsBanner;
    }
    countdowns.clear();
}

// Lasts 0.5 + 3 x 1 = 3.5 real seconds. The waits use real time because a wait in game time would
// never end at time scale 0.
engine::Routine GameManager::CorCooldownStartGameplay(bool isShowWavePanel, uint64_t serial) {
    InterfaceManager* interface = InterfaceManager::Ins();
    int count = 3;
    if (interface && interface->cooldownText) {
        interface->cooldownText->text = "...";
    }
    co_await engine::WaitForSecondsRealtime{0.5f};
    while (count > 0) {
        // Set on every count, not just the first: another countdown ending in between sets the
        // time scale to 1, and the next count freezes the game again.
        Time::timeScale = 0.0f;
        if (interface && interface->cooldownText) {
            interface->cooldownText->text = std::to_string(count);
        }
        PlayEffect(audioManager ? audioManager->clipSfxCountdownPlayScene : nullptr);
        co_await engine::WaitForSecondsRealtime{1.0f};
        --count;
    }
    if (interface) {
        interface->HidePanels();
        if (isShowWavePanel) {
            interface->ShowPanelWavelevel();
        }
    }
    Time::timeScale = 1.0f;
    // Last step, so IsCountingDown stays true until the game runs again. Only this routine's own
    // entry goes; others side by side keep theirs.
    std::erase_if(countdowns, [serial](const Countdown& running) { return running.serial == serial; });
}

// A gate taken in the step of the fatal hit must not open the offer over the game-over screen: the
// offer would hide that screen and leave the game frozen with nothing to tap.
void GameManager::ShowUiNewWaveLevel() {
    if (isGameOver) {
        return;
    }
    if (InterfaceManager* interface = InterfaceManager::Ins()) {
        interface->ShowUpgradePanel(true);
    }
}

// The level stops rising here at 10, but clearing the enemies, the shake, the faster road and the
// banner happen on every call. From level 1 with the defaults, the even levels 2 to 10 bring the
// period from 45 to 70 s and the drop chance from 5 to 10 percent.
void GameManager::SaveNewWaveLevel() {
    if (waveLevel <= 9) {
        ++waveLevel;
        if (waveLevel % 2 == 0) {
            // Takes effect when the timer next fires; the due time already set for the coming gate
            // does not move.
            durationChangeWaveLevel += 5.0f;
            ++percentageSpawnUtil;
        }
        if (waveLevel == 10 && !isOverMode) {
            engine::Log::Info("Entering Over Mode!!");
            isOverMode = true;
            // The first decrement comes ten game seconds after entry, so a chance of 10 is used up
            // after about 100 s.
            timeOverModeDuration = Time::timeSinceLevelLoad + static_cast<float>(timeOverMode);
        }
    }
    ClearEnemies();
    if (CameraManager* camera = CameraManager::Ins()) {
        camera->ShakeCameraSetDuration(1.0f);
    }
    if (scrollUVController) {
        // Goes through the controller so that the strips change along with the stored speed. A
        // step of 0.005 makes the surface 0.5 world units per second faster.
        scrollUVController->ChangeScrollUvSpeed(scrollUVController->scrollSpeedController + incrementUvSpeed);
    }
    if (InterfaceManager* interface = InterfaceManager::Ins()) {
        interface->UpdatePlayerHP();
        interface->ShowPanelWavelevel();
    }
}

void GameManager::AddMoney(int valueToAdd, engine::Vec3 posEnemy) {
    // Kept because the interface is given both the total before and the total after the payment.
    const int oldMoney = updateMoney;
    updateMoney = SaturatingInt::Add(updateMoney, valueToAdd);
    if (InterfaceManager* interface = InterfaceManager::Ins()) {
        interface->UpdateMoneyUI(static_cast<float>(oldMoney), static_cast<float>(updateMoney), false);
    }
    if (PoolManager* pools = PoolManager::Ins()) {
        pools->PoolPopupText(valueToAdd, posEnemy);
    }
}

void GameManager::PlayerHit() {
    --playerHP;
    engine::Log::Info(fmt::format("<b><color=orange>Player Hit!, HP left : {}</color></b>", playerHP));
    PlayEffect(audioManager ? audioManager->clipSfxPlayerHit : nullptr);
    InterfaceManager* interface = InterfaceManager::Ins();
    if (interface) {
        interface->ShowDisplayPlayerHurt();
    }
    // Comes before the health display is updated: GameOver sets health to exactly 0, so the
    // display never gets a negative number.
    if (playerHP <= 0) {
        GameOver();
    }
    if (interface) {
        interface->UpdatePlayerHP();
    }
}

void GameManager::GameOver() {
    engine::Log::Info("<b><color=red>Game Over</color></b>");
    PlayEffect(audioManager ? audioManager->clipSfxPlayerDie : nullptr);
    playerHP = 0;
    // Only raises the flag; the freeze itself follows in LateUpdate.
    isGameOver = true;
    ClearEnemies();
    if (InterfaceManager* interface = InterfaceManager::Ins()) {
        interface->InterfaceGameover(true);
        interface->UpdateMoneyUI(0.0f, static_cast<float>(updateMoney), true);
    }
    if (audioManager && audioManager->clipsBgm.size() > 2) {
        audioManager->SetClipBgmAndPlayNoLoop(audioManager->clipsBgm[2]);
    }
    SaveHighScore();
}

// The saved best is only ever raised, and never saved below 0, whatever the store held before.
void GameManager::SaveHighScore() {
    SaveDataManager* saved = SaveDataManager::Ins();
    if (!saved) {
        engine::Log::Error("Game over without a SaveDataManager in the scene: the high score is not saved.");
        return;
    }
    // With 300 saved and 250 earned, 300 is written back and no new record shows. An equal score
    // is no record either, and a stored negative counts as 0, so a run without money cannot beat
    // it.
    const int savedScore = std::max(saved->GetMoneyScore(), 0);
    saved->SetMoneyScore(std::max(savedScore, updateMoney));
    if (InterfaceManager* interface = InterfaceManager::Ins()) {
        interface->ShowNewHighscoreImage(updateMoney > savedScore);
    }
}

void GameManager::PlayerRevive(int hpPlayer) {
    // Must be cleared before the countdown ends, or LateUpdate would freeze the game again right
    // after time is released.
    isGameOver = false;
    playerHP = hpPlayer;
    ClearEnemies();
    if (InterfaceManager* interface = InterfaceManager::Ins()) {
        interface->InterfaceGameover(false);
        interface->UpdatePlayerHP();
        interface->PlayerRevive();
    }
    // Asks for no wave banner, as the level has not changed; one still owed by a stopped countdown
    // appears all the same.
    CooldownStartGameplay(false);
    if (audioManager && audioManager->clipsBgm.size() > 1) {
        audioManager->SetClipBgmAndPlayNoLoop(audioManager->clipsBgm[1]);
    }
}

float GameManager::GetScrollUvSpeed() const {
    return scrollUVController ? scrollUVController->scrollSpeedController : 0.0f;
}

void GameManager::ClearEnemies() {
    if (spawnEnemy) {
        spawnEnemy->DisableObjectsInPoolingList();
    }
}

// Callers check the manager themselves before reading a clip from it, so without one they pass
// null and nothing plays.
void GameManager::PlayEffect(const engine::AudioClip* clip) {
    if (audioManager) {
        audioManager->PlayOneShotSfxEffect(clip);
    }
}

void GameManager::SetEnumLevelSkills(int indexSkill) {
    switch (indexSkill) {
        case 1:
            RaiseSkill(playerMoveSpeed, "Skill (MoveSpeed) Max Level!!");
            break;
        case 2:
            RaiseSkill(playerMaxHP, "Skill (MaxHP) Max Level!!");
            break;
        case 3:
            RaiseSkill(playerBulletSpeed, "Skill (BulletSpeed) Max Level!!");
            break;
        case 4:
            RaiseSkill(playerFireRate, "Skill (Firerate) Max Level!!");
            break;
        case 5:
            RaiseSkill(playerBulletPower, "Skill (Power) Max Level!!");
            break;
        case 6:
            RaiseSkill(playerBulletSlot, "Skill (Slot) Max Level!!");
            break;
        default:
            break;
    }
    // Runs even for an unknown index or a skill already at its top level, so every call refills
    // health and replaces attributes set directly through the setters.
    SetLevelSkill();
}

template <class Level>
void GameManager::RaiseSkill(Level& skill, const char* maxLevelMessage) {
    // An empty result means there is no higher level; the skill then stays as it is.
    if (const std::optional<Level> next = SkillLevels<Level>::Next(skill)) {
        skill = *next;
    } else {
        engine::Log::Info(maxLevelMessage);
    }
}

// The skill levels are the source and the live attributes are derived from them. The gun's values
// go through the setters, which also update the spawner; health is refilled without touching the
// display, so callers refresh that themselves.
void GameManager::SetLevelSkill() {
    playerSpeed = static_cast<float>(SkillLevels<LevelMoveSpeed>::Value(playerMoveSpeed));
    maxPlayerHP = SkillLevels<LevelMaxHP>::Value(playerMaxHP);
    playerHP = maxPlayerHP;
    bulletPlayerSpeed = static_cast<float>(SkillLevels<LevelBulletSpeed>::Value(playerBulletSpeed));
    // The table holds hundredths of a second: a value of 50 gives a delay of 0.5 s.
    SetValuePlayerBulletSpawnSpeed(static_cast<float>(SkillLevels<LevelFireRate>::Value(playerFireRate)) /
                                   100.0f);
    SetValuePlayerBulletDamage(SkillLevels<LevelBulletPower>::Value(playerBulletPower));
    SetValuePlayerBulletMulti(SkillLevels<LevelBulletSlot>::Value(playerBulletSlot));
}

int GameManager::GetValuePlayerSpeed() const {
    // Drops the fraction, so 12.7 reads as 12.
    return static_cast<int>(playerSpeed);
}

void GameManager::SetVAluePlayerSpeed(int value) {
    playerSpeed = static_cast<float>(value);
}

void GameManager::SetVAluePlayerHP(int value) {
    playerHP = value;
    if (InterfaceManager* interface = InterfaceManager::Ins()) {
        interface->UpdatePlayerHP();
    }
}

// Sets current and maximum health together, so it also heals or lowers the player to the new
// maximum.
void GameManager::SetVAluePlayerMaxHP(int value) {
    playerHP = value;
    maxPlayerHP = value;
}

void GameManager::SetValuePlayerBulletSpawnSpeed(float value) {
    delaySpawnBulletPlayer = value;
    if (spawnBulletPlayer) {
        spawnBulletPlayer->delaySpawn = value;
    }
}

void GameManager::SetValuePlayerBulletDamage(int value) {
    bulletPlayerDamage = value;
    // Matches exact values only: 30 gives look 3, while 35 or 60 falls back to look 1. New damage
    // steps in the skill table need a case here to get their own look.
    const int bulletLevel = value == 20 ? 2 : value == 30 ? 3 : value == 40 ? 4 : value == 50 ? 5 : 1;
    if (spawnBulletPlayer) {
        spawnBulletPlayer->SetpoolingObjectBullet(bulletLevel);
    }
}

void GameManager::SetValuePlayerBulletMulti(int value) {
    slotBulletPlayer = value;
    // Without a gun the number is still kept in the attribute, but a gun assigned later gets it
    // only when a setter runs again.
    if (spawnBulletPlayer) {
        spawnBulletPlayer->multiSpawnBullet = value;
    }
}
