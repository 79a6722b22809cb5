#include "engine/scene/SceneLoad.h"

namespace engine {

SceneLoad::SceneLoad(int buildIndex, const std::string& name, SceneBuilder builder,
                     std::shared_ptr<AsyncOperation> operation, bool immediate)
    : scene(std::make_unique<Scene>(name, buildIndex)),
      builder(std::move(builder)),
      handle(std::move(operation)),
      immediate(immediate) {
    // Matched by the EndBuild at activation: nothing built here wakes while another scene runs.
    scene->BeginBuild();
}

std::shared_ptr<AsyncOperation> SceneLoad::Refused(int buildIndex, std::string sceneName) {
    auto operation = std::make_shared<AsyncOperation>(buildIndex, std::move(sceneName));
    operation->End(false);
    return operation;
}

void SceneLoad::Advance(int budget) {
    if (!built) {
        built = true;
        --budget;
        if (builder) {
            builder(*scene, steps);
        }
    }
    steps.RunSome(budget);
    handle->loadProgress = Progress();
}

bool SceneLoad::IsReady() const {
    return built && steps.finished() && handle->allowSceneActivation;
}

float SceneLoad::Progress() const {
    if (!built) {
        return 0.0f;
    }
    // 0.9 is reached exactly when the last step has run; the rest of the way is the activation.
    return 0.9f * static_cast<float>(1 + steps.doneCount()) / static_cast<float>(1 + steps.count());
}

}  // namespace engine
