#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/data/SkillLevels.h"
#include "game/enemies/EnemyLook.h"

class EnemyProfileStore;

// The designer values of the riding scene, read from its data file (assets/scenes/riding.json) each
// time the scene loads: the run's start values, the spawner, the enemy kinds, the enemy pool of every
// wave level and the sizes of the other pools.
struct RidingSceneValues {
    // Wave levels 1 to 10 and the final level 11, each with its own enemy pool.
    static constexpr int waveLevels = 11;

    // Start values of the run controller.
    struct Run {
        int waveLevel = 1;
        // Seconds between level-up gates at the start.
        float durationChangeWaveLevel = 45.0f;
        // Road scroll speed added at every new wave level.
        float incrementUvSpeed = 0.005f;
        // Power-up drop chance in percent at the start.
        int percentageSpawnUtil = 5;
        // Health the rewarded ad's revive gives back.
        int reviveHealth = 3;
        // The skill levels the run starts with.
        LevelMoveSpeed playerMoveSpeed = LevelMoveSpeed::level1;
        LevelMaxHP playerMaxHP = LevelMaxHP::level1;
        LevelBulletSpeed playerBulletSpeed = LevelBulletSpeed::level1;
        LevelFireRate playerFireRate = LevelFireRate::level1;
        LevelBulletPower playerBulletPower = LevelBulletPower::level1;
        LevelBulletSlot playerBulletSlot = LevelBulletSlot::level1;
    };

    struct Spawner {
        // World units the row of spawn points sits above the screen top.
        int adjustBoundsY = 4;
        // World units the row reaches beyond the screen's right edge.
        float adjustBounds = 5.0f;
        // Seconds from the first spawn to the second.
        float delaySpawn = 5.0f;
    };

    // The enemies of one profile ("enemy_01") and their template's look.
    struct EnemyKind {
        std::string profile;
        EnemyLook look;
    };

    // One wave level's pool: its copies are drawn from these profiles, one at random per copy, so a
    // profile listed twice comes twice as often.
    struct WaveLevelPool {
        int copies = 0;
        std::vector<std::string> enemies;
    };

    // Copies in the pools of bullets, effects, money texts and pickups.
    struct Pools {
        // Each of the five power levels has a pool of this size.
        int playerBullets = 0;
        int enemyBullets = 0;
        int enemyBulletsTargeting = 0;
        int popupTexts = 0;
        int bulletParticles = 0;
        int enemyDieParticles = 0;
        int pickUpHpParticles = 0;
        int pickUpUtilsParticles = 0;
        // Each of the five pickup kinds has a pool of this size.
        int pickUps = 0;
    };

    Run run;
    // Road scroll speed at the start.
    float roadStartingSpeed = 0.05f;
    Spawner spawner;
    std::vector<EnemyKind> enemyKinds;
    // Entry n-1 serves wave level n.
    std::array<WaveLevelPool, waveLevels> waveLevelPools;
    Pools pools;

    // Reads the file; every enemy kind must name a profile of the store, and every pool enemy a kind.
    // A missing file, bad JSON, or a field that is missing, of the wrong type, out of its range or at
    // odds with the profiles gives nothing and an error naming the file and the field.
    static std::optional<RidingSceneValues> Load(const std::filesystem::path& file,
                                                 const EnemyProfileStore& profiles, std::string& error);
};
