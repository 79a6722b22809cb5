/*
 * Checks that a wrong value in the riding scene's JSON is refused with an exact message, and that
 * good values reach the run, spawner and pools. The parameterised tests spoil one value through a
 * SceneValuesFolder and call RidingSceneValues::Load directly. The other fixture builds the whole
 * scene, where the same wording has to come out as an exception and as a log line.
 * BuildRidingScene is given no path, so the folder object must exist before the build and decides
 * which file is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SceneValuesFolder.h"
#include "TestDataFolder.h"
#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ads/VideoAdManager.h"
#include "game/common/ScreenEdges.h"
#include "game/data/GameAssets.h"
#include "game/data/RidingSceneValues.h"
#include "game/enemies/EnemyProfileStore.h"
#include "game/enemies/SpawnEnemy.h"
#include "game/enemies/SpawnerPosition.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjects.h"
#include "game/pools/PoolingObjectsBullet.h"
#include "game/run/GameManager.h"
#include "game/scenes/RidingScene.h"

namespace {

using nlohmann::json;

// One way to spoil a good value file. The name is both the test's suffix and the folder's name, so
// it must be unique and hold only letters, digits and underscores, as GoogleTest demands of
// suffixes.
struct BadValue {
    const char* name;
    std::function<void(json&)> spoil;
    // What follows "Scene values <file>: ".
    std::string expectedProblem;
};

class BrokenSceneValues : public ::testing::TestWithParam<BadValue> {
protected:
    // The profiles are needed because the value checks compare enemy kinds with them, for instance
    // ringBullets against a profile that carries a ring. EXPECT_TRUE is used since GoogleTest's
    // ASSERT macros cannot be used in a constructor.
    BrokenSceneValues() : folder(GetParam().name, GetParam().spoil) {
        std::string error;
        EXPECT_TRUE(profiles.LoadDirectory(GameAssets::EnemiesFolder(), error)) << error;
    }

    SceneValuesFolder folder;
    engine::Scene scene;
    // Refers into the scene's services, so scene has to be declared above it: members are
    // initialised in declaration order.
    EnemyProfileStore& profiles = scene.Service<EnemyProfileStore>();
};

TEST_P(BrokenSceneValues, AreRefusedWithTheFileAndTheField) {
    std::string error;
    EXPECT_FALSE(RidingSceneValues::Load(folder.RidingValues(), profiles, error));
    std::string expected = GetParam().expectedProblem;
    // The asset root is known only at run time, so a case writes a 6-character marker that the
    // real path replaces here.
    if (const auto root = expected.find("<root>"); root != std::string::npos) {
        expected.replace(root, 6, GameAssets::Root().string());
    }
    EXPECT_EQ(error, "Scene values " + folder.RidingValues().string() + ": " + expected);
}

// Each case makes one edit, so the message can only come from that edit. Limits are tried one step
// outside: waveLevel 12 against 11, bulletSlots 6 against 5, adjustBoundsY 13 against 12,
// enemyBullets 0 against 1. Array indexes start at 0, so erase(10) removes the entry of wave level
// 11. The enemy_11 look is copied from enemy_01, which leaves the absent profile as the one thing
// wrong.
INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenSceneValues,
    ::testing::Values(
        BadValue{"MissingSection", [](json& v) { v.erase("spawner"); }, "missing field \"spawner\""},
        BadValue{"MissingNestedField", [](json& v) { v["run"]["skillLevels"].erase("fireRate"); },
                 "missing field \"run.skillLevels.fireRate\""},
        BadValue{"TextForANumber", [](json& v) { v["spawner"]["delaySpawn"] = "soon"; },
                 "field \"spawner.delaySpawn\" must be a number"},
        BadValue{"FractionForAnInteger", [](json& v) { v["run"]["waveLevel"] = 2.5; },
                 "field \"run.waveLevel\" must be a 32-bit integer"},
        BadValue{"StartBeyondTheFinalLevel", [](json& v) { v["run"]["waveLevel"] = 12; },
                 "field \"run.waveLevel\" must be from 1 to 11"},
        BadValue{"SpawnsTooCloseTogether", [](json& v) { v["spawner"]["delaySpawn"] = 0.05; },
                 "field \"spawner.delaySpawn\" must be at least 0.1"},
        BadValue{"RowTooHighAboveTheScreen", [](json& v) { v["spawner"]["adjustBoundsY"] = 13; },
                 "field \"spawner.adjustBoundsY\" must be from 0 to 12"},
        BadValue{"SkillLevelAboveFive", [](json& v) { v["run"]["skillLevels"]["bulletSlots"] = 6; },
                 "field \"run.skillLevels.bulletSlots\" must be from 1 to 5"},
        BadValue{"EmptyBulletPool", [](json& v) { v["pools"]["enemyBullets"] = 0; },
                 "field \"pools.enemyBullets\" must be from 1 to 2000"},
        BadValue{"NoPoolForTheFinalLevel", [](json& v) { v["waveLevels"].erase(10); },
                 "field \"waveLevels\" must hold 11 entries"},
        BadValue{"WaveLevelNotAnObject", [](json& v) { v["waveLevels"][2] = 5; },
                 "field \"waveLevels[2]\" must be an object"},
        BadValue{"WaveLevelWithoutEnemies", [](json& v) { v["waveLevels"][0]["enemies"] = json::array(); },
                 "field \"waveLevels[0].enemies\" must be a list of one or more texts"},
        BadValue{"PoolOfAnUnknownKind", [](json& v) { v["waveLevels"][4]["enemies"].push_back("enemy_99"); },
                 "field \"waveLevels[4].enemies\" names \"enemy_99\", which is no enemy kind"},
        BadValue{"KindWithoutAProfile",
                 [](json& v) { v["enemyKinds"]["enemy_11"] = v["enemyKinds"]["enemy_01"]; },
                 "field \"enemyKinds.enemy_11\" names no enemy profile"},
        BadValue{
            "RingProfileWithoutRingBullets", [](json& v) { v["enemyKinds"]["enemy_03"]["ringBullets"] = 0; },
            "field \"enemyKinds.enemy_03.ringBullets\" must be at least 1: profile enemy_03 carries a ring"},
        BadValue{"BurstOfAKindThatNeverShoots",
                 [](json& v) { v["enemyKinds"]["enemy_01"]["burstDirections"] = 8; },
                 "field \"enemyKinds.enemy_01.burstDirections\" must be 0: profile enemy_01 has no bullet "
                 "speed for a burst"},
        BadValue{"SizeNotAPair", [](json& v) { v["enemyKinds"]["enemy_02"]["size"] = json::array({2.5}); },
                 "field \"enemyKinds.enemy_02.size\" must be a pair of numbers [x, y]"},
        BadValue{"PictureThatIsNotThere",
                 [](json& v) { v["enemyKinds"]["enemy_02"]["sprite"] = "sprites/enemy_99.svg"; },
                 "field \"enemyKinds.enemy_02.sprite\" names no file under <root>"},
        BadValue{"NotAnObject",
                 [](json& v) {
                     // Assigning through the reference swaps the whole document, so the root
                     // itself has the wrong type and no field can be named.
                     v = json::array({1, 2});
                 },
                 "not a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

// The riding scene built from a value file that differs from the game's own in every section.
class SceneFromValues : public ::testing::Test {
protected:
    static void Edit(json& values) {
        values["run"]["waveLevel"] = 3;
        values["run"]["percentageSpawnUtil"] = 7;
        values["run"]["reviveHealth"] = 2;
        values["run"]["skillLevels"]["bulletPower"] = 3;
        values["run"]["skillLevels"]["maxHealth"] = 5;
        values["spawner"]["delaySpawn"] = 2.5;
        values["spawner"]["adjustBounds"] = 2.0;
        // Index 2 is the pool of wave level 3, the level the run starts at above. The outer braces
        // become an object because each element is a pair that begins with text; the lone enemy_02
        // becomes a one-element array.
        values["waveLevels"][2] = {{"copies", 5}, {"enemies", {"enemy_02"}}};
        values["pools"]["enemyBullets"] = 50;
    }
    // Clock, random state, screen, audio and preferences are reached through static calls and
    // outlive a test, so each test puts them in a known state before building a scene.
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::InitState(4);
        engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
        engine::Audio::UseNullBackend();
        engine::PlayerPrefs::Open(TestDataFolder("game-tests-scene-values"));
    }
    void TearDown() override { engine::PlayerPrefs::Close(); }

    SceneValuesFolder folder{"applied", Edit};
    engine::LogCapture log;
    engine::Scene scene{"Riding", 1};
    engine::FrameLoop loop;
};

TEST_F(SceneFromValues, TheRunSpawnerAndPoolsTakeTheFilesValues) {
    BuildRidingScene(scene);
    loop.Step(scene, 1.0f / 30.0f);
    GameManager& game = *GameManager::Ins();
    EXPECT_EQ(game.waveLevel, 3);
    EXPECT_EQ(game.percentageSpawnUtil, 7);
    // The file holds skill levels while the run holds amounts: bulletPower 3 comes out as damage
    // 30, and maxHealth 5 as 10 health.
    EXPECT_EQ(game.bulletPlayerDamage, 30) << "bullet power level 3";
    EXPECT_EQ(game.playerHP, 10) << "maximum health level 5";

    const SpawnEnemy& spawner = *scene.FindObjectOfType<SpawnEnemy>();
    EXPECT_EQ(spawner.delaySpawn, 2.5f);
    // The spawn row reaches 2.0, the file's adjustBounds, past the right screen edge; XForType
    // turns each point's type into its x on that row.
    const float rowHalfWidth = ScreenEdges::TopRight().x + 2.0f;
    for (const SpawnerPosition* point : scene.FindObjectsOfType<SpawnerPosition>()) {
        EXPECT_FLOAT_EQ(point->transform().position().x,
                        SpawnerPosition::XForType(point->mySpawnType, rowHalfWidth));
    }
    const PoolingObjects& levelThree = *spawner.poolingObjectsList[2];
    ASSERT_EQ(levelThree.listObjectToPool.size(), 5u);
    for (const auto& enemy : levelThree.listObjectToPool) {
        EXPECT_EQ(enemy->name, "Enemy enemy_02");
    }
    EXPECT_EQ(PoolManager::Ins()->poolObjEnemyBullet->listObjectToPool.size(), 50u);

    // The flag is set by hand and the closing callbacks are run directly, so no ad has to play.
    // Health returns as reviveHealth 2, not the maximum of 10.
    game.isGameOver = true;
    for (const auto& revive : scene.FindObjectOfType<VideoAdManager>()->OnAdClosedEvent) {
        revive();
    }
    EXPECT_FALSE(game.isGameOver);
    EXPECT_EQ(game.playerHP, 2) << "the revive gives back the file's health";
}

TEST_F(SceneFromValues, ABadValueStopsTheSceneBeforeAnythingIsBuilt) {
    folder.Rewrite([](json& values) { values["run"].erase("incrementUvSpeed"); });
    const std::string expected =
        "Scene values " + folder.RidingValues().string() + ": missing field \"run.incrementUvSpeed\"";
    try {
        BuildRidingScene(scene);
        FAIL() << "the scene was built";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()), expected);
    }
    // One log line goes with the one exception, and zero objects shows that the values were
    // checked before the scene was filled.
    EXPECT_EQ(log.Count(expected), 1);
    EXPECT_EQ(scene.objectCount(), 0);
}

TEST_F(SceneFromValues, AMissingValueFileIsNamed) {
    std::filesystem::remove(folder.RidingValues());
    // EXPECT_THROW discards the exception, so the wording is checked through the captured log.
    EXPECT_THROW(BuildRidingScene(scene), std::runtime_error);
    EXPECT_TRUE(log.Contains("Scene values " + folder.RidingValues().string() + ": cannot be read"));
}

}  // namespace
