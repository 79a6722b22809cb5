#pragma once

#include <memory>

#include "engine/core/Scene.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/LoadSteps.h"

namespace engine {

// One scene being built off screen for SceneManager: the builder runs first, then its queued steps,
// a budget per frame. The scene's components stay asleep until it is taken for activation.
class SceneLoad {
public:
    SceneLoad(int buildIndex, const std::string& name, SceneBuilder builder,
              std::shared_ptr<AsyncOperation> operation, bool immediate);

    // Runs up to budget steps, the builder counting as the first.
    void Advance(int budget);
    // Built, every step run, and activation allowed.
    bool IsReady() const;
    // Loads asked for with SceneManager::LoadScene: built in one go, ahead of background loads.
    bool isImmediate() const { return immediate; }
    const std::shared_ptr<AsyncOperation>& operation() const { return handle; }
    // Hands the built scene over; its components wake at its EndBuild.
    std::unique_ptr<Scene> TakeScene() { return std::move(scene); }
    // Closes the operation: its scene became the active one, or it never will.
    void End(bool switched) { handle->End(switched); }

    // The operation answered for a scene the build list lacks: over at once, never activated.
    static std::shared_ptr<AsyncOperation> Refused(int buildIndex, std::string sceneName);

private:
    float Progress() const;

    std::unique_ptr<Scene> scene;
    SceneBuilder builder;
    LoadSteps steps;
    std::shared_ptr<AsyncOperation> handle;
    bool immediate;
    bool built = false;
};

}  // namespace engine
