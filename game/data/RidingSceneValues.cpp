/*
 * Loads the riding scene's values from one JSON file and checks them against each other and
 * against the enemy profiles. Load passes each section to its own helper, and all of them record
 * faults in the one DataFileReader. The helpers carry on after a fault with default values, so
 * they must cope with zeros and empty lists; Load asks for the outcome once at the end and throws
 * away everything if there was a fault. Enemy kinds are read before the wave levels, which may
 * name only those kinds.
 */
#include "game/data/RidingSceneValues.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/data/DataFileReader.h"
#include "game/data/GameAssets.h"
#include "game/enemies/EnemyProfileStore.h"

using Object = DataFileReader::Object;

namespace {

// Pools far beyond these would take seconds to fill when the scene loads.
constexpr int mostEnemyCopies = 500;
// Bounds each pool by itself; the sum over the pools is not limited.
constexpr int mostPoolCopies = 2000;

// Turns a level number counted from 1 into its row counted from 0: level 3 takes rows[2]. A failed
// read answers 0, and without the max that would become -1 and then a huge index.
template <class Level>
Level ReadSkillLevel(const Object& levels, const char* name) {
    const int number = levels.Int(name, 1, SkillLevels<Level>::maxLevel);
    return SkillLevels<Level>::rows[static_cast<size_t>(std::max(number, 1) - 1)];
}

// The skill levels are stored as the rows they select, not as numbers, so users of these values
// need no lookup.
RidingSceneValues::Run ReadRun(const Object& run) {
    RidingSceneValues::Run values;
    values.waveLevel = run.Int("waveLevel", 1, RidingSceneValues::waveLevels);
    values.durationChangeWaveLevel = run.Float("durationChangeWaveLevel", 1.0f);
    values.incrementUvSpeed = run.Float("incrementUvSpeed", 0.0f, 1.0f);
    values.percentageSpawnUtil = run.Int("percentageSpawnUtil", 0, 100);
    values.reviveHealth = run.Int("reviveHealth", 1);
    const Object levels = run.Child("skillLevels");
    values.playerMoveSpeed = ReadSkillLevel<LevelMoveSpeed>(levels, "moveSpeed");
    values.playerMaxHP = ReadSkillLevel<LevelMaxHP>(levels, "maxHealth");
    values.playerBulletSpeed = ReadSkillLevel<LevelBulletSpeed>(levels, "bulletSpeed");
    values.playerFireRate = ReadSkillLevel<LevelFireRate>(levels, "fireRate");
    values.playerBulletPower = ReadSkillLevel<LevelBulletPower>(levels, "bulletPower");
    values.playerBulletSlot = ReadSkillLevel<LevelBulletSlot>(levels, "bulletSlots");
    return values;
}

RidingSceneValues::Spawner ReadSpawner(const Object& spawner) {
    RidingSceneValues::Spawner values;
    values.adjustBoundsY = spawner.Int("adjustBoundsY", 0, 12);
    values.adjustBounds = spawner.Float("adjustBounds", 0.0f, 20.0f);
    values.delaySpawn = spawner.Float("delaySpawn", 0.1f);
    return values;
}

// The profile's ring and burst need parts of the template, and the burst a bullet speed.
void CheckKindAgainstProfile(const Object& kind, const EnemyLook& look, const EnemyScriptObj& profile) {
    // A ringBullets of 0 may also come from a failed read. The message recorded here is then
    // dropped, because the reader already holds the earlier fault.
    if (profile.isPlayerHaveCircleBullet && look.ringBullets == 0) {
        kind.Fail("ringBullets", fmt::format("must be at least 1: profile {} carries a ring", profile.name));
    }
    if (look.burstDirections > 0 && profile.bulletEnemySpeed <= 0.0f) {
        kind.Fail("burstDirections",
                  fmt::format("must be 0: profile {} has no bullet speed for a burst", profile.name));
    }
}

EnemyLook ReadLook(const Object& kind) {
    EnemyLook look;
    look.sprite = kind.Text("sprite");
    // A failed read leaves the sprite empty, and the file test is skipped because the path would
    // then be the root folder itself.
    if (!look.sprite.empty() && !std::filesystem::is_regular_file(GameAssets::Root() / look.sprite)) {
        kind.Fail("sprite", "names no file under " + GameAssets::Root().string());
    }
    look.size = kind.Pair("size", 0.25f, 20.0f);
    look.burstDirections = kind.Int("burstDirections", 0, 64);
    look.muzzleSpacing = kind.Float("muzzleSpacing", 0.0f, 5.0f);
    look.muzzleFanDegrees = kind.Float("muzzleFanDegrees", 0.0f, 90.0f);
    look.ringBullets = kind.Int("ringBullets", 0, 16);
    look.ringRadius = kind.Float("ringRadius", 0.0f, 10.0f);
    look.ringDegreesPerFrame = kind.Float("ringDegreesPerFrame", -30.0f, 30.0f);
    return look;
}

// The field names of this object are themselves the profile names, so adding a kind takes both an
// entry here and a profile that the store can find.
std::vector<RidingSceneValues::EnemyKind> ReadEnemyKinds(const Object& kinds,
                                                         const EnemyProfileStore& profiles) {
    std::vector<RidingSceneValues::EnemyKind> values;
    for (const std::string& name : kinds.FieldNames()) {
        const EnemyScriptObj* profile = profiles.Find(name);
        if (!profile) {
            kinds.Fail(name, "names no enemy profile");
            // The fault just recorded makes all further reads answer defaults, so going on would
            // gain nothing.
            break;
        }
        const Object kind = kinds.Child(name);
        const EnemyLook look = ReadLook(kind);
        CheckKindAgainstProfile(kind, look, *profile);
        // A kind that failed its checks is added as well; this does no harm because Load returns
        // nothing once a fault is recorded.
        values.push_back({name, look});
    }
    return values;
}

bool IsKind(const std::vector<RidingSceneValues::EnemyKind>& kinds, const std::string& profile) {
    return std::any_of(kinds.begin(), kinds.end(),
                       [&](const RidingSceneValues::EnemyKind& kind) { return kind.profile == profile; });
}

// Needs the finished list of kinds. ObjectList gives either one entry for each pool or none, so
// index stays inside pools, and after a fault the pools keep their initial values.
void ReadWaveLevels(const Object& root, const std::vector<RidingSceneValues::EnemyKind>& kinds,
                    std::array<RidingSceneValues::WaveLevelPool, RidingSceneValues::waveLevels>& pools) {
    const std::vector<Object> levels = root.ObjectList("waveLevels", RidingSceneValues::waveLevels);
    for (size_t index = 0; index < levels.size(); ++index) {
        RidingSceneValues::WaveLevelPool& pool = pools[index];
        pool.copies = levels[index].Int("copies", 1, mostEnemyCopies);
        pool.enemies = levels[index].TextList("enemies");
        for (const std::string& enemy : pool.enemies) {
            // Only membership is checked: a name listed twice passes and stays in the pool's list
            // twice. An unknown name in the third level is reported under "waveLevels[2].enemies".
            if (!IsKind(kinds, enemy)) {
                levels[index].Fail("enemies", fmt::format("names \"{}\", which is no enemy kind", enemy));
            }
        }
    }
}

RidingSceneValues::Pools ReadPools(const Object& pools) {
    RidingSceneValues::Pools values;
    values.playerBullets = pools.Int("playerBullets", 1, mostPoolCopies);
    values.enemyBullets = pools.Int("enemyBullets", 1, mostPoolCopies);
    values.enemyBulletsTargeting = pools.Int("enemyBulletsTargeting", 1, mostPoolCopies);
    values.popupTexts = pools.Int("popupTexts", 1, mostPoolCopies);
    values.bulletParticles = pools.Int("bulletParticles", 1, mostPoolCopies);
    values.enemyDieParticles = pools.Int("enemyDieParticles", 1, mostPoolCopies);
    values.pickUpHpParticles = pools.Int("pickUpHpParticles", 1, mostPoolCopies);
    values.pickUpUtilsParticles = pools.Int("pickUpUtilsParticles", 1, mostPoolCopies);
    values.pickUps = pools.Int("pickUps", 1, mostPoolCopies);
    return values;
}

}  // namespace

// error is written only on failure. The fault reported is the first in reading order, so one in
// "run" hides one in "pools" until it is corrected.
std::optional<RidingSceneValues> RidingSceneValues::Load(const std::filesystem::path& file,
                                                         const EnemyProfileStore& profiles,
                                                         std::string& error) {
    DataFileReader reader(file, "Scene values");
    const Object root = reader.Root();
    RidingSceneValues values;
    values.run = ReadRun(root.Child("run"));
    values.roadStartingSpeed = root.Child("road").Float("startingSpeed", 0.0f, 1.0f);
    values.spawner = ReadSpawner(root.Child("spawner"));
    values.enemyKinds = ReadEnemyKinds(root.Child("enemyKinds"), profiles);
    ReadWaveLevels(root, values.enemyKinds, values.waveLevelPools);
    values.pools = ReadPools(root.Child("pools"));
    // This one test covers all the reads above, so a new section must be read before it or its
    // faults go unnoticed.
    if (!reader.ok()) {
        error = reader.error();
        return std::nullopt;
    }
    return values;
}
