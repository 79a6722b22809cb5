#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// The shake stage of a camera on the same object: a smooth Perlin-noise offset added to what the
// camera sees, never to its transform. Both gains at 0 keep the view still.
class CameraNoise : public Component {
public:
    // Multiplies amplitude; 0 means no offset.
    float amplitudeGain = 0.0f;
    // Multiplies frequency; 0 freezes the noise where it is.
    float frequencyGain = 0.0f;
    // Largest offset at gain 1, in world units.
    float amplitude = 0.25f;
    // Noise cycles per game second at gain 1.
    float frequency = 8.0f;

    // Advances the noise by the frame's game time.
    void LateUpdate() override;
    // The view offset of this frame, in world units.
    Vec2 Offset() const;
    // Forgets how far the noise has run (a fresh start).
    void ResetPhase() { phase = 0.0f; }

private:
    float phase = 0.0f;
};

}  // namespace engine
