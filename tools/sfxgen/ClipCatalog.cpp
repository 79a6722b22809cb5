#include "tools/sfxgen/ClipCatalog.h"

#include <algorithm>
#include <cmath>

#include "tools/sfxgen/CombatSounds.h"
#include "tools/sfxgen/GameOverTheme.h"
#include "tools/sfxgen/GrowlSounds.h"
#include "tools/sfxgen/InterfaceSounds.h"
#include "tools/sfxgen/Loudness.h"
#include "tools/sfxgen/MenuTheme.h"
#include "tools/sfxgen/RewardSounds.h"
#include "tools/sfxgen/RidingTheme.h"

namespace sfxgen {
namespace {

// The mix, in LUFS. Music sits at one level in every scene. The rare events that matter most (a
// hit taken, the run's end, a new level) stand well above it; pickups, clicks and deaths a little
// below; the sounds that come many times a second (shots, hits on enemies, growls of every enemy
// that arrives) further down, so that their stream adds up to no more than the music.
constexpr double music = -16.0;
constexpr double playerHurt = -10.0;
constexpr double runOver = -9.0;
constexpr double announcement = -11.0;
constexpr double countdown = -13.0;
constexpr double pickUp = -12.0;
constexpr double click = -17.0;
constexpr double enemyDeath = -15.0;
constexpr double growl = -20.0;
constexpr double rapidFire = -22.0;
constexpr double enemyFire = -23.0;
// Headroom kept for the mixer, which adds the sounds that overlap.
constexpr float highestPeak = 0.89f;

SampleBuffer AtLoudness(const SampleBuffer& clip, double loudness, ClipCatalog::Measure measure) {
    SampleBuffer mixed = clip;
    const double measured = ClipCatalog::Measured(clip.samples(), clip.channels(), measure);
    const auto gain = static_cast<float>(std::pow(10.0, (loudness - measured) / 20.0));
    mixed.NormalizeTo(std::min(highestPeak, clip.Peak() * gain));
    return mixed;
}

ClipCatalog::Recipe Mixed(std::string stem, std::function<SampleBuffer()> render, double loudness,
                          ClipCatalog::Measure measure) {
    return {
        std::move(stem),
        [render = std::move(render), loudness, measure] { return AtLoudness(render(), loudness, measure); },
        loudness, measure};
}

ClipCatalog::Recipe Music(std::string stem, std::function<SampleBuffer()> render) {
    return Mixed(std::move(stem), std::move(render), music, ClipCatalog::Measure::wholeLoop);
}

ClipCatalog::Recipe Effect(std::string stem, std::function<SampleBuffer()> render, double loudness) {
    return Mixed(std::move(stem), std::move(render), loudness, ClipCatalog::Measure::loudestMoment);
}

}  // namespace

std::vector<ClipCatalog::Recipe> ClipCatalog::All() {
    std::vector<Recipe> recipes = {
        Music("clipsBgm0", MenuTheme::Render),
        Music("clipsBgm1", RidingTheme::Render),
        Music("clipsBgm2", GameOverTheme::Render),
        Effect("clipSfxUiFoward", InterfaceSounds::ForwardClick, click),
        Effect("clipSfxUiBackward", InterfaceSounds::BackwardClick, click),
        Effect("clipSfxPlayerHit", CombatSounds::PlayerHit, playerHurt),
        Effect("clipSfxPlayerDie", CombatSounds::PlayerDie, runOver),
        Effect("clipSfxPlayerShot", CombatSounds::PlayerShot, rapidFire),
        Effect("clipSfxPlayerPickUp", RewardSounds::PickUp, pickUp),
        Effect("clipSfxPlayerTriggerUpSkill", RewardSounds::LevelUp, announcement),
        Effect("clipSfxEnemyHit", CombatSounds::EnemyHit, rapidFire),
        Effect("clipSfxEnemyDie", CombatSounds::EnemyDie, enemyDeath),
        Effect("clipSfxEnemyShot", CombatSounds::EnemyShot, enemyFire),
        Effect("clipSfxWarningWaveLevel", InterfaceSounds::WaveWarning, announcement),
        Effect("clipSfxCountdownPlayScene", InterfaceSounds::CountdownBeep, countdown),
    };
    for (int variant = 0; variant < GrowlSounds::variants; ++variant) {
        recipes.push_back(Effect(
            "clipSfxEnemiesGrowl" + std::to_string(variant),
            [variant] { return GrowlSounds::Growl(variant); }, growl));
    }
    return recipes;
}

double ClipCatalog::Measured(const std::vector<float>& samples, int channels, Measure measure) {
    return measure == Measure::wholeLoop ? Loudness::Integrated(samples, channels)
                                         : Loudness::Momentary(samples, channels);
}

}  // namespace sfxgen
