#pragma once

#include "engine/core/Component.h"

// Fixes the frame rate the game paces itself to. The only place that sets it.
class FpsManager : public engine::Component {
public:
    static constexpr int targetFrameRate = 60;

    // Before the first frame: the application's target becomes 60 frames per second.
    void Start() override;
};
