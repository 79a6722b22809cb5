#pragma once

namespace engine {
class PhysicsWorld;
}  // namespace engine

// The riding scene's collision layers and which pairs of them touch. Everything else is kept apart:
// a volley does not hit itself or the bike, enemy bullets fly through enemies and pickups, and the
// two sides' bullets pass each other.
class PhysicsLayers {
public:
    // The default layer: enemies with their ring bullets, and the level-up gate.
    static constexpr int enemy = 0;
    // The walls beyond the screen that catch bullets.
    static constexpr int border = 1;
    static constexpr int player = 2;
    static constexpr int playerBullet = 3;
    // The bullets of the player's orbiting ring: they hit enemies and block enemy bullets.
    static constexpr int playerRing = 4;
    static constexpr int enemyBullet = 5;
    static constexpr int pickUp = 6;

    // Sets the world's layer matrix to the pairs above.
    static void Apply(engine::PhysicsWorld& world);
};
