#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Scene;
}  // namespace engine

namespace services::ads {

// Holds the game still while a full-screen ad covers it, the way a phone pauses an app under an
// ad: game time stops and every sound of the scene is muted; both come back as they were.
class GameFreeze {
public:
    // Stops game time and mutes every audio source of the scene not muted already.
    void Freeze(engine::Scene& scene);
    // Unmutes what Freeze muted and, when the frozen scene is still the one running, puts the time
    // scale back. A scene that replaced it keeps its own clock.
    void Thaw(bool sameScene);

private:
    bool frozen = false;
    float savedTimeScale = 1.0f;
    std::vector<engine::ObjectRef<engine::AudioSource>> muted;
};

}  // namespace services::ads
