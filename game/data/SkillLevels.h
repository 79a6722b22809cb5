#pragma once

#include <array>
#include <optional>

// The six skills. Each level's numeric value is the attribute value that level gives, so a skill
// field holds the value itself and the level number is its row in the table below.
enum class LevelMoveSpeed { level1 = 12, level2 = 13, level3 = 14, level4 = 16, level5 = 18 };
enum class LevelMaxHP { level1 = 3, level2 = 4, level3 = 6, level4 = 8, level5 = 10 };
enum class LevelBulletSpeed { level1 = 50, level2 = 65, level3 = 90, level4 = 125, level5 = 170 };
// Falls as the level rises: a shorter delay between volleys, in hundredths of a second.
enum class LevelFireRate { level1 = 50, level2 = 45, level3 = 35, level4 = 20, level5 = 10 };
enum class LevelBulletPower { level1 = 10, level2 = 20, level3 = 30, level4 = 40, level5 = 50 };
enum class LevelBulletSlot { level1 = 1, level2 = 2, level3 = 3, level4 = 4, level5 = 5 };

// The five rows of a level type, level1 first, and lookups by row.
template <class Level>
class SkillLevels {
public:
    static constexpr int maxLevel = 5;

    static constexpr std::array<Level, maxLevel> rows{Level::level1, Level::level2, Level::level3,
                                                      Level::level4, Level::level5};

    // The level number 1..5 of a value, or nothing for a value outside the table.
    static constexpr std::optional<int> LevelNumber(Level value) {
        for (int row = 0; row < maxLevel; ++row) {
            if (rows[row] == value) {
                return row + 1;
            }
        }
        return std::nullopt;
    }

    // The next row's value, or nothing at level5 (or for a value outside rows 1 to 4).
    static constexpr std::optional<Level> Next(Level value) {
        const std::optional<int> number = LevelNumber(value);
        if (!number || *number >= maxLevel) {
            return std::nullopt;
        }
        return rows[*number];
    }

    static constexpr int Value(Level level) { return static_cast<int>(level); }
};
