#include "tools/sfxgen/ClipCatalog.h"

#include "tools/sfxgen/CombatSounds.h"
#include "tools/sfxgen/GameOverTheme.h"
#include "tools/sfxgen/GrowlSounds.h"
#include "tools/sfxgen/InterfaceSounds.h"
#include "tools/sfxgen/MenuTheme.h"
#include "tools/sfxgen/RewardSounds.h"
#include "tools/sfxgen/RidingTheme.h"

namespace sfxgen {

std::vector<ClipCatalog::Recipe> ClipCatalog::All() {
    std::vector<Recipe> recipes = {
        {"clipsBgm0", MenuTheme::Render},
        {"clipsBgm1", RidingTheme::Render},
        {"clipsBgm2", GameOverTheme::Render},
        {"clipSfxUiFoward", InterfaceSounds::ForwardClick},
        {"clipSfxUiBackward", InterfaceSounds::BackwardClick},
        {"clipSfxPlayerHit", CombatSounds::PlayerHit},
        {"clipSfxPlayerDie", CombatSounds::PlayerDie},
        {"clipSfxPlayerShot", CombatSounds::PlayerShot},
        {"clipSfxPlayerPickUp", RewardSounds::PickUp},
        {"clipSfxPlayerTriggerUpSkill", RewardSounds::LevelUp},
        {"clipSfxEnemyHit", CombatSounds::EnemyHit},
        {"clipSfxEnemyDie", CombatSounds::EnemyDie},
        {"clipSfxEnemyShot", CombatSounds::EnemyShot},
        {"clipSfxWarningWaveLevel", InterfaceSounds::WaveWarning},
        {"clipSfxCountdownPlayScene", InterfaceSounds::CountdownBeep},
    };
    for (int variant = 0; variant < GrowlSounds::variants; ++variant) {
        recipes.push_back({"clipSfxEnemiesGrowl" + std::to_string(variant),
                           [variant] { return GrowlSounds::Growl(variant); }});
    }
    return recipes;
}

}  // namespace sfxgen
