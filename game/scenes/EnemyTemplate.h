#pragma once

#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Vec2.h"

class EnemyScriptObj;

// The template of one kind of enemy: body, picture, health bar, the five muzzle sets, the ring of
// orbiting bullets and, for some kinds, the radial burst, all driven by the kind's profile.
class EnemyTemplate {
public:
    struct Look {
        // SVG file under the asset folder.
        std::string sprite;
        // Drawn size in world units.
        engine::Vec2 size;
        // Bursts into a ring of bullets when destroyed.
        bool hasExplosion = false;
    };

    // The profile is referenced, not copied: it must outlive the scene (the scene's profile store).
    static engine::Prefab Make(EnemyScriptObj& profile, const Look& look);
};
