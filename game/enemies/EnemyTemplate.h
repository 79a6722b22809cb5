#pragma once

#include "engine/core/Prefab.h"
#include "game/enemies/EnemyLook.h"

class EnemyScriptObj;

// The template of one kind of enemy: body, picture, health bar, the five muzzle sets, the ring of
// orbiting bullets, turning, and, for some kinds, the radial burst, all driven by the kind's profile.
class EnemyTemplate {
public:
    using Look = EnemyLook;

    // The profile is referenced, not copied: it must outlive the scene (the scene's profile store).
    static engine::Prefab Make(EnemyScriptObj& profile, const Look& look);
};
