#pragma once

namespace engine {
class Prefab;
class Scene;
class SceneObject;
}  // namespace engine

// Makes a copy of a template where its builder puts it: unlike Scene::Instantiate, the copy keeps the
// template's own position, rotation and scale, the way pools and gates need them.
class PrefabCopy {
public:
    static engine::SceneObject& Make(engine::Scene& scene, const engine::Prefab& prefab);
};
