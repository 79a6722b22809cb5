#pragma once

namespace engine {
class Scene;
}  // namespace engine

// What every scene needs to change scenes: the SceneLinkManager with the FpsManager, and the fade
// overlay on a canvas of its own above every other one.
class SceneFlow {
public:
    // Seconds the overlay takes from clear to opaque.
    static constexpr float fadeSeconds = 0.5f;

    static void Make(engine::Scene& scene);
};
