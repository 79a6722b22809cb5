#pragma once

#include "engine/core/Component.h"

// Returns a pooled object that has left the bottom of the screen to its pool: enemies and pickups
// that nobody stopped would otherwise stay in use forever and empty their pools.
class ReturnBelowScreen : public engine::Component {
public:
    // How far below the bottom edge the object may go first, world units (designer input).
    float margin = 4.0f;

    // Every frame, after all updates: deactivates the object once it is below the bottom edge.
    void LateUpdate() override;
};
