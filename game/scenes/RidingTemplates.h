#pragma once

#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Rgba.h"

// The templates of the riding scene's transient objects: bullets, effects, money text, pickups and
// the level-up gate.
class RidingTemplates {
public:
    // A player bullet of power level 1..5, tagged "Bullet".
    static engine::Prefab PlayerBullet(int level);
    // An enemy bullet, tagged "Enemy"; homing ones fly down until the player is found.
    static engine::Prefab EnemyBullet(bool isBulletTargeting);
    // A burst of specks that returns to its pool after lifetime seconds.
    static engine::Prefab Effect(const std::string& name, engine::Rgba colour, float lifetime,
                                 int burstCount);
    // The floating "+money" text.
    static engine::Prefab PopupText();
    // A falling pickup with its tag ("Hp", "Auto", "Circle", "Drone", "Shield") and picture.
    static engine::Prefab PickUp(const std::string& tag, const std::string& sprite);
    // The level-up gate, its trigger area tagged "TriggerUp".
    static engine::Prefab LevelUpGate();
};
