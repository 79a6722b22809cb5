#pragma once

#include <functional>
#include <string>

namespace engine {

class Scene;
class SceneObject;

// A template: a named builder that makes a fresh object tree with its designer values.
// Scene::Instantiate runs it and then wakes the new components.
class Prefab {
public:
    using Builder = std::function<SceneObject&(Scene&)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder) : prefabName(std::move(name)), build(std::move(builder)) {}

    const std::string& name() const { return prefabName; }
    bool IsSet() const { return static_cast<bool>(build); }
    SceneObject& Build(Scene& scene) const { return build(scene); }

private:
    std::string prefabName;
    Builder build;
};

}  // namespace engine
