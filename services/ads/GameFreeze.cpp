/*
 * Stops game time and silences the scene's sounds, remembering the old time scale and the sources
 * it muted so that Thaw undoes only those.
 */
#include "services/ads/GameFreeze.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace services::ads {

void GameFreeze::Freeze(engine::Scene& scene) {
    // A second Freeze would save the zero time scale, and Thaw would then leave the game stopped.
    if (frozen) {
        return;
    }
    frozen = true;
    savedTimeScale = engine::Time::timeScale;
    engine::Time::timeScale = 0.0f;
    for (engine::AudioSource* source : scene.FindObjectsOfType<engine::AudioSource>(true)) {
        if (!source->mute) {
            source->mute = true;
            muted.emplace_back(source);
        }
    }
}

void GameFreeze::Thaw(bool sameScene) {
    if (!frozen) {
        return;
    }
    frozen = false;
    if (sameScene) {
        engine::Time::timeScale = savedTimeScale;
    }
    for (const auto& source : muted) {
        if (source) {
            source->mute = false;
        }
    }
    muted.clear();
}

}  // namespace services::ads
