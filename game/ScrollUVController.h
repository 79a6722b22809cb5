#pragma once

#include "engine/core/Component.h"

// Holds the common road speed. The road strips that follow it come with the scrolling road.
class ScrollUVController : public engine::Component {
public:
    // The starting road speed (designer input); afterwards the current road speed, in texture
    // offset units per game second.
    float scrollSpeedController = 0.0f;

    // Before the first frame: applies the starting speed.
    void Start() override;

    // Stores the new road speed.
    void ChangeScrollUvSpeed(float setSpeed);
    float getScrollSpeedController() const { return scrollSpeedController; }
};
