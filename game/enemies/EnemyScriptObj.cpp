/*
 * Turns one JSON file into an enemy profile, reading every field through a single reader and
 * checking for failure once, at the end.
 */
#include "game/enemies/EnemyScriptObj.h"

#include "game/data/DataFileReader.h"

namespace {

// Slower enemies would stay on the road, and out of their pool, for minutes.
constexpr float minimumSpeed = 0.5f;

}  // namespace

std::optional<EnemyScriptObj> EnemyScriptObj::Load(const std::filesystem::path& file, std::string& error) {
    DataFileReader reader(file, "Enemy profile");
    const DataFileReader::Object fields = reader.Root();
    EnemyScriptObj profile;
    // The name comes from the file, not its contents, and is the key under which the store files
    // the profile.
    profile.name = file.stem().string();
    profile.enemySpeed = fields.Float("enemySpeed", minimumSpeed);
    profile.enemyMaxHealth = fields.Int("enemyMaxHealth", 1);
    profile.enemyValueMoney = fields.Int("enemyValueMoney", 0);
    profile.isCanShot = fields.Bool("isCanShot");
    profile.totalSpawnBullet = fields.Int("totalSpawnBullet", 0);
    profile.delaySpawnEnemyBullet = fields.Float("delaySpawnEnemyBullet", 0.0f);
    profile.bulletEnemySpeed = fields.Float("bulletEnemySpeed", 0.0f);
    profile.slotBulletOnceSpawn = fields.Int("slotBulletOnceSpawn", 1, 5);
    profile.isBulletTargeting = fields.Bool("isBulletTargeting");
    profile.isPlayerHaveCircleBullet = fields.Bool("isPlayerHaveCircleBullet");
    // The reads above do not stop at a failure, so this check must follow the last of them; a
    // half-filled profile is dropped here.
    if (!reader.ok()) {
        error = reader.error();
        return std::nullopt;
    }
    return profile;
}
