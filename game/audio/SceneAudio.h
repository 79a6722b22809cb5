#pragma once

namespace engine {
class Scene;
}  // namespace engine

class AudioManager;

// The audio manager of a scene: its music, interface and effects channels, with every clip the game
// plays taken from the clips the build synthesises. A clip file that is missing plays nothing after
// an error line naming it.
class SceneAudio {
public:
    static AudioManager& Make(engine::Scene& scene);
};
