#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Camera;
class CameraNoise;
}  // namespace engine

// Short camera shakes: turns the camera's noise on for a while and off again. Shakes do not stack:
// a new one overwrites the gains, and the first to end stills the camera.
class CameraManager : public engine::Component {
public:
    // The manager created last, or nullptr once its scene is gone.
    static CameraManager* Ins() { return ins.Get(); }

    // The camera whose noise is driven (designer input).
    engine::Camera* virtualCamera = nullptr;
    // Its noise stage, taken when the manager first runs.
    engine::CameraNoise* noise = nullptr;
    // Shakes enabled.
    bool isCameraShake = true;
    // Seconds of game time of a normal and a double shake.
    float shakeDuration = 0.3f;
    // Gains during a normal shake.
    float shakeAmplitude = 1.2f;
    float shakeFrequency = 2.0f;

    // At creation: takes the instance slot.
    void Awake() override;
    // Before the first frame: takes the noise stage and stills it.
    void Start() override;

    // An enemy's death.
    void ShakeCamera();
    // The player hit by an enemy: twice the gains.
    void ShakeCameraDouble();
    // The start of a new wave: normal gains for the given seconds.
    void ShakeCameraSetDuration(float duration);

private:
    engine::Routine CorShake(float amplitudeGain, float frequencyGain, float seconds);
    void SetGains(float amplitudeGain, float frequencyGain);

    static inline engine::InstanceSlot<CameraManager> ins;
};
