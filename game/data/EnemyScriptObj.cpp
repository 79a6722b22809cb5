/*
 * Loads one enemy profile from a JSON file, giving either a complete profile or nothing plus an
 * error text. Load opens and parses the file, then passes each field through FieldReader, which
 * checks it and writes it straight into the profile. Reading stops at the first problem, and the
 * partly filled profile is then discarded. Types are checked here, but not ranges.
 */
#include "game/data/EnemyScriptObj.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Checks one field's presence and JSON type and copies it into the profile; false with the error
// text filled in otherwise.
class FieldReader {
public:
    FieldReader(const json& document, const std::filesystem::path& file, std::string& error)
        : document(document), file(file), error(error) {}

    // Whole numbers pass too, so 3 in the file is read as 3.0.
    bool Float(const char* field, float& target) {
        return Read(
            field, "a number", [](const json& value) { return value.is_number(); },
            [&](const json& value) { target = value.get<float>(); });
    }
    bool Int(const char* field, int& target) {
        return Read(field, "a 32-bit integer", IsInt32,
                    [&](const json& value) { target = value.get<int>(); });
    }
    bool Bool(const char* field, bool& target) {
        return Read(
            field, "true or false", [](const json& value) { return value.is_boolean(); },
            [&](const json& value) { target = value.get<bool>(); });
    }

private:
    // Unsigned values are tested on their own first, since one above the int64 range would not
    // survive the signed conversion below. 2147483647 passes and 2147483648 does not.
    static bool IsInt32(const json& value) {
        if (value.is_number_unsigned()) {
            return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        }
        if (!value.is_number_integer()) {
            return false;
        }
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    }

    // The shared path of the typed readers: they supply the type test and the copy. The copy runs
    // only after the test passes, so a failed read leaves the target as it was and the conversion
    // cannot throw.
    bool Read(const char* field, const char* expected, const std::function<bool(const json&)>& isType,
              const std::function<void(const json&)>& copy) {
        const auto found = document.find(field);
        if (found == document.end()) {
            error = "Enemy profile " + file.string() + ": missing field \"" + field + "\"";
            return false;
        }
        if (!isType(*found)) {
            error = "Enemy profile " + file.string() + ": field \"" + field + "\" must be " + expected;
            return false;
        }
        copy(*found);
        return true;
    }

    // The reader only borrows these three, so it must not outlive the call to Load that owns or
    // received them.
    const json& document;
    const std::filesystem::path& file;
    std::string& error;
};

}  // namespace

std::optional<EnemyScriptObj> EnemyScriptObj::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream stream(file);
    if (!stream) {
        error = "Enemy profile " + file.string() + ": cannot be read";
        return std::nullopt;
    }
    // Parse exceptions are off; broken JSON gives a discarded value, which the next test turns
    // into an error.
    const json document = json::parse(stream, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "Enemy profile " + file.string() + ": not a JSON object";
        return std::nullopt;
    }
    EnemyScriptObj profile;
    // The name comes from the file name, not from a field: "enemies/Rider.json" gives "Rider".
    // Renaming the file therefore renames the profile.
    profile.name = file.stem().string();
    FieldReader read(document, file, error);
    // The && chain stops at the first failed read, so a later field cannot overwrite its error
    // text.
    const bool complete =
        read.Float("enemySpeed", profile.enemySpeed) && read.Int("enemyMaxHealth", profile.enemyMaxHealth) &&
        read.Int("enemyValueMoney", profile.enemyValueMoney) && read.Bool("isCanShot", profile.isCanShot) &&
        read.Int("totalSpawnBullet", profile.totalSpawnBullet) &&
        read.Float("delaySpawnEnemyBullet", profile.delaySpawnEnemyBullet) &&
        read.Float("bulletEnemySpeed", profile.bulletEnemySpeed) &&
        read.Int("slotBulletOnceSpawn", profile.slotBulletOnceSpawn) &&
        read.Bool("isBulletTargeting", profile.isBulletTargeting) &&
        read.Bool("isPlayerHaveCircleBullet", profile.isPlayerHaveCircleBullet);
    if (!complete) {
        return std::nullopt;
    }
    return profile;
}
