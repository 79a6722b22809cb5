/*
 * Runs the template's builder between BeginBuild and EndBuild and returns the copy unmoved.
 */
#include "game/pools/PrefabCopy.h"

#include "engine/core/Scene.h"

engine::SceneObject& PrefabCopy::Make(engine::Scene& scene, const engine::Prefab& prefab) {
    scene.BeginBuild();
    engine::SceneObject& copy = prefab.Build(scene);
    scene.EndBuild();
    return copy;
}
