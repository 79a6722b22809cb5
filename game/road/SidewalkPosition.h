#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

// Pins a sidewalk strip to the left or right edge of the visible screen, whatever its width.
class SidewalkPosition : public engine::Component {
public:
    // Right edge when true, left edge when false (designer input).
    bool isSidewalkR = false;
    // World position of the screen's top-right corner, measured when the strip first runs.
    engine::Vec3 screenBounds;

    // Before the first frame: moves the strip's x onto its edge; y and z stay.
    void Start() override;
};
