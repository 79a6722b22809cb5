#pragma once

#include <vector>

#include "engine/core/Component.h"

class ScrollUV;

// Holds the common road speed and pushes it to every road strip it drives.
class ScrollUVController : public engine::Component {
public:
    // The strips driven (designer input).
    std::vector<ScrollUV*> scrollUVs;
    // The starting road speed (designer input); afterwards the current road speed, in texture
    // offset units per game second.
    float scrollSpeedController = 0.0f;

    // Before the first frame: applies the starting speed.
    void Start() override;

    // Stores the new road speed and gives it to every strip.
    void ChangeScrollUvSpeed(float setSpeed);
    float getScrollSpeedController() const { return scrollSpeedController; }
};
