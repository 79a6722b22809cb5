/*
 * Checks the six player skills: what each raise sets, what happens at the top level, and how the
 * values reach the gun. SetEnumLevelSkills takes a skill index, raises that skill and applies the
 * levels to the GameManager's attributes, some of which are passed on to the gun. After the one
 * frame of SetUp the test bodies run no more frames, so each change must take effect within the
 * call itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GameWorld.h"
#include "game/player/SpawnBulletPlayer.h"
#include "game/run/GameManager.h"

namespace {

struct SkillCase {
    const char* name;
    // The number given to SetEnumLevelSkills, from 1 to 6.
    int index;
    // The log text looked up for this skill; its wording need not match the case name, as with
    // "Firerate".
    const char* maxLevelMessage;
    // The attribute this skill sets, read back after each raise.
    std::function<float(const GameManager&)> attribute;
    // The attribute at levels 1 to 5.
    std::array<float, 5> values;
};

class SkillRaise : public ::testing::TestWithParam<SkillCase> {
protected:
    void SetUp() override { world.Frames(1); }

    GameWorld world;
};

// Four raises climb from level 1 to 5, and a fifth finds no further level: it leaves the attribute
// alone, logs the message once and still refills health.
TEST_P(SkillRaise, ClimbsItsTableThenReportsTheMaximumAndRefillsHealthEachTime) {
    const SkillCase& skill = GetParam();
    GameManager& game = *world.game;
    EXPECT_FLOAT_EQ(skill.attribute(game), skill.values[0]);
    for (int level = 2; level <= 5; ++level) {
        // Health is lowered before each raise so that the refill shows. For MaxHP the refill goes
        // to the new maximum: the raise to level 3 gives 6 of 6.
        game.playerHP = 1;
        game.SetEnumLevelSkills(skill.index);
        EXPECT_FLOAT_EQ(skill.attribute(game), skill.values[static_cast<size_t>(level - 1)])
            << "level " << level;
        EXPECT_EQ(game.playerHP, game.maxPlayerHP) << "raising any skill refills health";
    }
    // Reaching level 5 is not reported; only a raise beyond it is.
    EXPECT_EQ(world.log.Count(skill.maxLevelMessage), 0);
    game.playerHP = 1;
    game.SetEnumLevelSkills(skill.index);
    EXPECT_FLOAT_EQ(skill.attribute(game), skill.values[4]);
    EXPECT_EQ(world.log.Count(skill.maxLevelMessage), 1);
    EXPECT_EQ(game.playerHP, game.maxPlayerHP);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, SkillRaise,
    ::testing::Values(SkillCase{"MoveSpeed",
                                1,
                                "Skill (MoveSpeed) Max Level!!",
                                [](const GameManager& g) { return g.playerSpeed; },
                                {12, 13, 14, 16, 18}},
                      SkillCase{"MaxHP",
                                2,
                                "Skill (MaxHP) Max Level!!",
                                [](const GameManager& g) { return static_cast<float>(g.maxPlayerHP); },
                                {3, 4, 6, 8, 10}},
                      SkillCase{"BulletSpeed",
                                3,
                                "Skill (BulletSpeed) Max Level!!",
                                [](const GameManager& g) { return g.bulletPlayerSpeed; },
                                {50, 65, 90, 125, 170}},
                      SkillCase{"FireRate",
                                4,
                                "Skill (Firerate) Max Level!!",
                                [](const GameManager& g) { return g.delaySpawnBulletPlayer; },
                                {0.5f, 0.45f, 0.35f, 0.2f, 0.1f}},
                      SkillCase{"Power",
                                5,
                                "Skill (Power) Max Level!!",
                                [](const GameManager& g) { return static_cast<float>(g.bulletPlayerDamage); },
                                {10, 20, 30, 40, 50}},
                      SkillCase{"Slot",
                                6,
                                "Skill (Slot) Max Level!!",
                                [](const GameManager& g) { return static_cast<float>(g.slotBulletPlayer); },
                                {1, 2, 3, 4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

class Skills : public ::testing::Test {
protected:
    void SetUp() override { world.Frames(1); }
    // Turns the pool the gun now uses into a level by its place in the array: the second pool has
    // index 1 and gives 2. A pool that is not in the array gives the array's size plus one, which
    // no valid level matches.
    int GunBulletLevel() const {
        const auto& pools = world.gun->poolingObjectsArr;
        return static_cast<int>(std::find(pools.begin(), pools.end(), world.gun->poolingObjects) -
                                pools.begin()) +
               1;
    }

    GameWorld world;
};

TEST_F(Skills, TheGunFollowsFireRateSlotsAndBulletPower) {
    GameManager& game = *world.game;
    EXPECT_EQ(GunBulletLevel(), 1);
    // Power at level 2 means damage 20, and the gun's pool is chosen from that damage, so both
    // move together.
    game.SetEnumLevelSkills(5);
    EXPECT_EQ(game.bulletPlayerDamage, 20);
    EXPECT_EQ(GunBulletLevel(), 2);
    game.SetEnumLevelSkills(4);
    EXPECT_FLOAT_EQ(world.gun->delaySpawn, 0.45f);
    game.SetEnumLevelSkills(6);
    EXPECT_EQ(world.gun->multiSpawnBullet, 2);

    game.SetValuePlayerBulletDamage(25);
    EXPECT_EQ(game.bulletPlayerDamage, 25);
    EXPECT_EQ(GunBulletLevel(), 1) << "a damage off the table gets the level-1 look";
    // 50 is the table's fifth damage value, so setting it directly picks the fifth pool although
    // the Power skill was raised only once.
    game.SetValuePlayerBulletDamage(50);
    EXPECT_EQ(GunBulletLevel(), 5);
}

// The indexes lie just outside 1 to 6 on both sides, plus a negative one. Speed 99 is overwritten
// by the level-1 value 12, which shows that the levels are applied again although none was raised,
// and nothing is logged.
TEST_F(Skills, AnIndexOutsideTheSixOnlyReappliesTheLevels) {
    GameManager& game = *world.game;
    for (int index : {0, 7, -1}) {
        game.playerHP = 1;
        game.playerSpeed = 99.0f;
        game.SetEnumLevelSkills(index);
        EXPECT_EQ(game.playerSpeed, 12.0f) << index;
        EXPECT_EQ(game.maxPlayerHP, 3) << index;
        EXPECT_EQ(game.playerHP, 3) << index;
    }
    EXPECT_TRUE(world.log.Lines().empty());
}

TEST_F(Skills, AttributeAccessorsTruncateAndReachTheGun) {
    GameManager& game = *world.game;
    game.playerSpeed = 7.9f;
    // 7.9 reads as 7; rounding would give 8.
    EXPECT_EQ(game.GetValuePlayerSpeed(), 7);
    // Setting the maximum also fills the current health, from 3 to 6.
    game.SetVAluePlayerMaxHP(6);
    EXPECT_EQ(game.GetValuePlayerHP(), 6);
    EXPECT_EQ(game.GetValuePlayerMaxHP(), 6);
    game.SetValuePlayerBulletSpawnSpeed(0.2f);
    EXPECT_FLOAT_EQ(world.gun->delaySpawn, 0.2f);
    game.SetValuePlayerBulletMulti(4);
    EXPECT_EQ(world.gun->multiSpawnBullet, 4);
}

}  // namespace
