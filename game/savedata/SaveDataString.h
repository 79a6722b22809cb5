#pragma once

#include <string>

// The keys of the saved data. Key strings are exact and case-sensitive; they never change.
class SaveDataString {
public:
    // Integer: index of the chosen costume.
    static inline const std::string playerCostume = "Costume";
    // Integer: index of the chosen motorbike.
    static inline const std::string playerBike = "Bike";
    // Float 0..1: music volume.
    static inline const std::string saveBgm = "Bgm";
    // Float 0..1: effects volume.
    static inline const std::string saveSfx = "Sfx";
    // String: the leaderboard user name.
    static inline const std::string saveUserId = "UserId";
    // Integer: best money of any run.
    static inline const std::string saveMoneyScore = "MoneyScore";
    // Integer: 1 while the camera shakes on hits and kills, 0 once the player turned it off.
    static inline const std::string saveScreenShake = "ScreenShake";
    // Integer: 1 once the player asked for a dimmer hurt flash.
    static inline const std::string saveReduceFlash = "ReduceFlash";
    // Integer: the touch stick's size, 0 small, 1 normal, 2 large.
    static inline const std::string saveStickSize = "StickSize";
    // Integer: how the finger steers, 0 the touch stick, 1 the bike following the finger's drag.
    static inline const std::string saveSteering = "Steering";
    // Prefix of the per-item keys: integer 1 once a wardrobe item is unlocked.
    static inline const std::string unlockItems = "unlockItems";

    // The key of one wardrobe item: the prefix followed directly by the index in decimal digits.
    static std::string UnlockItemKey(int indexItems) { return unlockItems + std::to_string(indexItems); }
};
