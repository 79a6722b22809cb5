/*
 * Checks how one enemy profile is read from JSON, and that the riding scene refuses to build from
 * a bad or incomplete set. Tests write files into a folder of their own, mostly starting from one
 * complete profile with a single thing spoiled. The loader tests call EnemyScriptObj::Load on a
 * file, while the scene tests point the shared GameAssets root at the folder before calling
 * BuildRidingScene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TestDataFolder.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "game/data/GameAssets.h"
#include "game/enemies/EnemyProfileStore.h"
#include "game/enemies/EnemyScriptObj.h"
#include "game/scenes/RidingScene.h"

namespace {

using nlohmann::json;

// Valid in every field, so a test that spoils one field sees only that field's error. It is
// returned by value, which gives each caller its own copy to edit. The fractions 6.5 and 1.5 are
// exact in binary, so they can be compared with EXPECT_EQ after the conversion to float.
json CompleteProfile() {
    return {{"enemySpeed", 6.5},          {"enemyMaxHealth", 30},
            {"enemyValueMoney", 150},     {"isCanShot", true},
            {"totalSpawnBullet", 2},      {"delaySpawnEnemyBullet", 1.5},
            {"bulletEnemySpeed", 12},     {"slotBulletOnceSpawn", 3},
            {"isBulletTargeting", false}, {"isPlayerHaveCircleBullet", true}};
}

class EnemyProfiles : public ::testing::Test {
protected:
    // The folder is named after the running test, and for parameterised tests that name includes
    // the case. Clearing it first matters because files left by an earlier run could hide a
    // profile that is meant to be missing.
    void SetUp() override {
        folder = TestDataFolder("game-tests-profiles") /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "enemies");
    }
    // The root is shared by the whole process. Restoring it here works even when a failed ASSERT
    // leaves the test body early.
    void TearDown() override { GameAssets::SetRoot(JALANAN_ASSET_DIR); }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto file = folder / "enemies" / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the caller loads the file.
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path folder;
    engine::LogCapture log;
};

TEST_F(EnemyProfiles, ACompleteProfileReadsEveryField) {
    std::string error;
    const auto profile = EnemyScriptObj::Load(Write("enemy_07.json", CompleteProfile().dump()), error);
    ASSERT_TRUE(profile) << error;
    // The name comes from the file name without its extension, as the JSON has no name field.
    EXPECT_EQ(profile->name, "enemy_07");
    EXPECT_EQ(profile->enemySpeed, 6.5f);
    EXPECT_EQ(profile->enemyMaxHealth, 30);
    EXPECT_EQ(profile->enemyValueMoney, 150);
    EXPECT_TRUE(profile->isCanShot);
    EXPECT_EQ(profile->totalSpawnBullet, 2);
    EXPECT_EQ(profile->delaySpawnEnemyBullet, 1.5f);
    EXPECT_EQ(profile->bulletEnemySpeed, 12.0f);
    EXPECT_EQ(profile->slotBulletOnceSpawn, 3);
    EXPECT_FALSE(profile->isBulletTargeting);
    EXPECT_TRUE(profile->isPlayerHaveCircleBullet);
    // The bullet pool is no field of the file, and loading leaves it empty.
    EXPECT_FALSE(profile->poolingObjectsEnemyBullet);
}

struct BadProfile {
    const char* name;
    std::function<void(json&)> spoil;
    const char* expectedError;
};

// EnemyProfiles already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class BrokenEnemyProfile : public EnemyProfiles, public ::testing::WithParamInterface<BadProfile> {};

TEST_P(BrokenEnemyProfile, IsRefusedWithTheFileAndTheField) {
    json document = CompleteProfile();
    GetParam().spoil(document);
    const auto file = Write("enemy_03.json", document.dump());
    std::string error;
    EXPECT_FALSE(EnemyScriptObj::Load(file, error));
    EXPECT_EQ(error, "Enemy profile " + file.string() + GetParam().expectedError);
}

// A 32-bit integer ends at 2147483647, so 3000000000 fails with the same message as the fraction
// 1.5. A flag takes true or false but not 1. The range cases fall just outside: 0.2 below the
// minimum of 0.5, and 6 above the maximum of 5.
INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenEnemyProfile,
    ::testing::Values(BadProfile{"MissingField", [](json& d) { d.erase("enemyMaxHealth"); },
                                 ": missing field \"enemyMaxHealth\""},
                      BadProfile{"TextForANumber", [](json& d) { d["enemySpeed"] = "fast"; },
                                 ": field \"enemySpeed\" must be a number"},
                      BadProfile{"FractionForAnInteger", [](json& d) { d["enemyValueMoney"] = 1.5; },
                                 ": field \"enemyValueMoney\" must be a 32-bit integer"},
                      BadProfile{"IntegerTooLarge", [](json& d) { d["enemyValueMoney"] = 3000000000LL; },
                                 ": field \"enemyValueMoney\" must be a 32-bit integer"},
                      BadProfile{"NumberForAFlag", [](json& d) { d["isCanShot"] = 1; },
                                 ": field \"isCanShot\" must be true or false"},
                      BadProfile{"TooSlowEverToLeaveTheRoad", [](json& d) { d["enemySpeed"] = 0.2; },
                                 ": field \"enemySpeed\" must be at least 0.5"},
                      BadProfile{"NoSuchMuzzleSet", [](json& d) { d["slotBulletOnceSpawn"] = 6; },
                                 ": field \"slotBulletOnceSpawn\" must be from 1 to 5"},
                      BadProfile{"NotAnObject",
                                 [](json& d) {
                                     d = json::array({1, 2});
                                 },
                                 ": not a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyProfiles, UnreadableFilesAreNamed) {
    // Text cut off in the middle gets the same message as JSON of the wrong type, while an absent
    // file has its own.
    std::string error;
    EXPECT_FALSE(EnemyScriptObj::Load(Write("enemy_04.json", "{ \"enemySpeed\": "), error));
    EXPECT_NE(error.find("enemy_04.json: not a JSON object"), std::string::npos) << error;
    EXPECT_FALSE(EnemyScriptObj::Load(folder / "enemies" / "absent.json", error));
    EXPECT_NE(error.find("absent.json: cannot be read"), std::string::npos) << error;
}

TEST_F(EnemyProfiles, TheRidingSceneStopsLoadingAtABadProfile) {
    // Only enemy_05 is in the folder, yet the error is about its missing field and not about the
    // absent enemy_01: the files that are there get read before the set is checked for gaps.
    json document = CompleteProfile();
    document.erase("isBulletTargeting");
    const auto file = Write("enemy_05.json", document.dump());
    GameAssets::SetRoot(folder);
    engine::Scene scene;
    try {
        BuildRidingScene(scene);
        FAIL() << "the scene was built";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Enemy profile " + file.string() + ": missing field \"isBulletTargeting\"");
    }
    EXPECT_EQ(log.Count("Enemy profile " + file.string() + ": missing field \"isBulletTargeting\""), 1);
    EXPECT_EQ(scene.objectCount(), 0);
}

TEST_F(EnemyProfiles, TheRidingSceneNeedsAllTenProfiles) {
    // With enemy_01 present, the first gap is enemy_02, and that is the name the message must
    // give.
    Write("enemy_01.json", CompleteProfile().dump());
    GameAssets::SetRoot(folder);
    engine::Scene scene;
    EXPECT_THROW(BuildRidingScene(scene), std::runtime_error);
    EXPECT_TRUE(
        log.Contains("Enemy profiles " + (folder / "enemies").string() + ": enemy_02.json is missing"));
}

}  // namespace
