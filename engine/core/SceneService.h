#pragma once

namespace engine {

class Scene;

// A per-scene system that engine modules attach to a scene (the physics world, the renderer's
// draw lists). Created on first use, destroyed after every object of its scene.
class SceneService {
public:
    explicit SceneService(Scene& scene) : ownerScene(scene) {}
    SceneService(const SceneService&) = delete;
    SceneService& operator=(const SceneService&) = delete;
    virtual ~SceneService() = default;

    // After the FixedUpdate pass of every physics step.
    virtual void AfterFixedUpdate() {}

    Scene& scene() const { return ownerScene; }

private:
    Scene& ownerScene;
};

}  // namespace engine
