/*
 * Shakes the camera by raising its noise gains and setting them back to zero after a wait. The
 * public calls differ only in gains and duration and share CorShake, and without a noise stage
 * they change nothing.
 */
#include "game/ambience/CameraManager.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"

void CameraManager::Awake() {
    ins.Set(this);
}

void CameraManager::Start() {
    // A stage assigned beforehand is kept; otherwise it is taken from the camera.
    if (!noise && virtualCamera) {
        noise = virtualCamera->GetComponent<engine::CameraNoise>();
    }
    SetGains(0.0f, 0.0f);
}

void CameraManager::ShakeCamera() {
    if (isCameraShake) {
        StartCoroutine(CorShake(shakeAmplitude, shakeFrequency, shakeDuration));
    }
}

void CameraManager::ShakeCameraDouble() {
    if (isCameraShake) {
        StartCoroutine(CorShake(2.0f * shakeAmplitude, 2.0f * shakeFrequency, shakeDuration));
    }
}

void CameraManager::ShakeCameraSetDuration(float duration) {
    if (isCameraShake) {
        StartCoroutine(CorShake(shakeAmplitude, shakeFrequency, duration));
    }
}

// Overlapping runs share the gains: with 0.3 second shakes started at 0 and 0.2, the first zeroes
// them at 0.3, only 0.1 seconds into the second.
engine::Routine CameraManager::CorShake(float amplitudeGain, float frequencyGain, float seconds) {
    SetGains(amplitudeGain, frequencyGain);
    co_await engine::WaitForSeconds{seconds};
    SetGains(0.0f, 0.0f);
}

void CameraManager::SetGains(float amplitudeGain, float frequencyGain) {
    if (noise) {
        noise->amplitudeGain = amplitudeGain;
        noise->frequencyGain = frequencyGain;
    }
}
