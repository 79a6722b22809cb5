#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

// Returns an effect or text to its pool after a fixed game time, upright and at the scale it had when
// shown, whatever its animation did in between.
class DisableCertainTime : public engine::Component {
public:
    // Seconds of game time the object stays active (designer input).
    float duration = 1.0f;
    // Rotation restored on deactivation: always upright (Euler angles, degrees).
    engine::Vec3 defaultRotation;
    // Local scale recorded at activation, restored on deactivation.
    engine::Vec3 defaultScale = engine::Vec3::One();

    // Each activation: records the scale and starts the countdown.
    void OnEnable() override;
    // Each deactivation, by the countdown or by anyone else: rotation and scale restored.
    void OnDisable() override;

private:
    engine::Routine CorDisable();
};
