#pragma once

#include <string>

#include "engine/core/Vec2.h"

// What the template of one kind of enemy is made of besides its profile: the picture and the parts
// that fire, orbit and burst (designer values of the template).
struct EnemyLook {
    // SVG file under the asset folder.
    std::string sprite;
    // Drawn size in world units.
    engine::Vec2 size;
    // Directions of the radial burst when destroyed, evenly spread; 0 for no burst.
    int burstDirections = 0;
    // World units between neighbouring muzzles of a set.
    float muzzleSpacing = 0.55f;
    // Degrees between neighbouring muzzles, so wide sets fan out.
    float muzzleFanDegrees = 12.0f;
    // Bullets of the orbiting ring, shown when the profile carries a ring.
    int ringBullets = 4;
    // Distance of the ring bullets from the enemy's centre, world units.
    float ringRadius = 2.6f;
    // Turn of the ring, degrees per frame.
    float ringDegreesPerFrame = 2.0f;
};
