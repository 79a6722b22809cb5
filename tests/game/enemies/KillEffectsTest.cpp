/*
 * Plays the same seeded bot ride twice, once with the kill effects in the scene and once with them
 * destroyed, and compares how the two end. Each ride keeps the peak counts of live pieces and
 * coins, then takes a hash of the scene and the bot's summary. The peaks prove that effects
 * appeared at all; the equal hash and summary prove that they steered nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "BotRun.h"
#include "TestDataFolder.h"
#include "engine/core/SceneObject.h"
#include "game/enemies/KillEffects.h"
#include "game/replay/StateHash.h"

namespace {

constexpr std::uint64_t seed = 11;
constexpr const char* dataFolder = "game-tests-kill-effects";
constexpr float seconds = 40.0f;

struct Ride {
    std::uint64_t stateHash = 0;
    std::string summary;
    int mostPieces = 0;
    int mostCoins = 0;
};

Ride RideTheBot(bool withEffects) {
    Ride ride;
    {
        // The inner block ends the run's life before the folder it was given is deleted below.
        BotRun run(seed, dataFolder);
        if (!withEffects) {
            run.scene.Destroy(KillEffects::Ins()->gameObject());
        }
        for (int frame = 0; frame < static_cast<int>(seconds / BotRun::frameSeconds); ++frame) {
            run.Frame();
            // Pieces and coins come and go during a ride, so the peak is taken frame by frame.
            // Without an instance both peaks stay 0.
            if (const KillEffects* effects = KillEffects::Ins()) {
                ride.mostPieces = std::max(ride.mostPieces, effects->LivePieces());
                ride.mostCoins = std::max(ride.mostCoins, effects->LiveCoins());
            }
        }
        ride.stateHash = StateHash::Of(run.scene);
        ride.summary = run.bot.Summary();
    }
    std::error_code ignored;
    std::filesystem::remove_all(TestDataFolder(dataFolder), ignored);
    return ride;
}

// The bursts, debris, smoke and coins are only looks: the same ride with them taken out of the scene
// ends with the same money, wave, hits and every body in the same place.
TEST(KillEffects, ShowOnKillsAndLeaveTheRunAsItWouldBeWithoutThem) {
    const Ride shown = RideTheBot(true);
    const Ride without = RideTheBot(false);
    EXPECT_GT(shown.mostPieces, 5) << "kills burst into fire, debris and smoke";
    EXPECT_GT(shown.mostCoins, 2) << "paid kills send coins to the readout";
    EXPECT_EQ(without.mostPieces, 0);
    EXPECT_EQ(shown.summary, without.summary);
    EXPECT_EQ(shown.stateHash, without.stateHash);
}

}  // namespace
