#pragma once

#include "engine/core/Component.h"

// Moves the level-up gate down the road at the road's speed, so the player can ride through it.
class TriggerLevelUpSkill : public engine::Component {
public:
    // Falling speed, world units per second: the road speed when the gate first ran, times 100.
    float speed = 0.0f;

    // Before the first frame: takes the road speed once.
    void Start() override;
    // Every frame: moves down in its own axes.
    void Update() override;
};
