#pragma once

#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {

// The sounds of the fight, mono: shots, hits and deaths of the player and the enemies. The
// player's shot plays at every volley, so it is the shortest and lightest of them.
class CombatSounds {
public:
    // A quick, punchy zap falling from a bright top.
    static SampleBuffer PlayerShot();
    // A rounder, lower "thup", so enemy fire is told apart by ear.
    static SampleBuffer EnemyShot();
    // A short metallic tink: the bullet struck but the enemy lives.
    static SampleBuffer EnemyHit();
    // A small explosion with a thump.
    static SampleBuffer EnemyDie();
    // A heavy thud with a falling "ouch" tone.
    static SampleBuffer PlayerHit();
    // A big explosion under a falling three-note motif that sinks away.
    static SampleBuffer PlayerDie();
};

}  // namespace sfxgen
