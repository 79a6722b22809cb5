/*
 * Sends every kind of scene change down one path: the public calls choose an index or a name,
 * FadeAndLoad starts the overlay and a coroutine, and the coroutine waits, loads and switches.
 * Start must have run before a reload or a step to the next scene, as both count from the index it
 * records.
 */
#include "game/sceneflow/SceneLinkManager.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/sceneflow/CanvasTransitionManager.h"

namespace {

// The loader reports this much while it holds a fully loaded scene back.
constexpr float loadedProgress = 0.9f;

// The type held by the target picks the overload: 1 loads by build index, "Riding" by name.
std::shared_ptr<engine::AsyncOperation> StartLoad(const std::variant<int, std::string>& target) {
    if (const int* index = std::get_if<int>(&target)) {
        return engine::SceneManager::LoadSceneAsync(*index);
    }
    return engine::SceneManager::LoadSceneAsync(std::get<std::string>(target));
}

}  // namespace

void SceneLinkManager::Awake() {
    ins.Set(this);
}

void SceneLinkManager::Start() {
    indexScene = scene().buildIndex();
    currentSceneName = scene().name();
    // The time scale is global, so a 0 left by a paused scene would otherwise freeze this one.
    engine::Time::timeScale = 1.0f;
}

void SceneLinkManager::ReloadScene() {
    FadeAndLoad(indexScene);
}

void SceneLinkManager::LoadNextScene() {
    FadeAndLoad(indexScene + 1);
}

void SceneLinkManager::LoadIndexScene(int indexToLoad) {
    FadeAndLoad(indexToLoad);
}

void SceneLinkManager::loadNameScene(const std::string& nameToLoad) {
    FadeAndLoad(nameToLoad);
}

void SceneLinkManager::ExitGame() {
    engine::Log::Info("Quit Game App!!");
    engine::Application::Quit();
}

void SceneLinkManager::FadeAndLoad(Target target) {
    if (CanvasTransitionManager* fade = CanvasTransitionManager::Ins()) {
        fade->FadeIn();
    }
    StartCoroutine(CorLoadScene(std::move(target)));
}

// The target is taken by value because the coroutine still reads it after FadeAndLoad has
// returned.
engine::Routine SceneLinkManager::CorLoadScene(Target target) {
    // A paused or game-over scene stands at scale 0; the fade and the wait must still run.
    engine::Time::timeScale = 1.0f;
    co_await engine::WaitForSecondsRealtime{1.0f};
    const std::shared_ptr<engine::AsyncOperation> load = StartLoad(target);
    load->allowSceneActivation = false;
    while (!load->isDone()) {
        // Progress stays at 0.9 while activation is held back, so waiting for isDone() without
        // this release would never end.
        if (load->progress() >= loadedProgress) {
            load->allowSceneActivation = true;
        }
        co_await engine::NextFrame{};
    }
}
