#pragma once

#include <string>

namespace engine {

// The handle of a scene load started by SceneManager::LoadSceneAsync. The loader updates it at the
// end of each frame; its holder polls it, typically once per frame from a routine.
class AsyncOperation {
public:
    // While false, a fully loaded scene waits instead of switching and progress stays at 0.9.
    // Set it true, in any frame, to let the switch happen at the end of that frame.
    bool allowSceneActivation = true;

    // 0 until the load begins, below 0.9 while it runs, 0.9 once every step has run (and while
    // activation is withheld), 1 once the scene is active.
    float progress() const { return loadProgress; }
    // The load is over: its scene became the active one, or it never will (see activated()).
    bool isDone() const { return done; }
    // Its scene became the active one. Never, for a scene missing from the build list or for a
    // load overtaken by another switch.
    bool activated() const { return becameActive; }

    // The scene asked for: its build index (-1 when unknown) and name.
    int buildIndex() const { return index; }
    const std::string& sceneName() const { return name; }

    AsyncOperation(int buildIndex, std::string sceneName) : index(buildIndex), name(std::move(sceneName)) {}

private:
    friend class SceneLoad;

    void End(bool switched) {
        done = true;
        becameActive = switched;
        if (switched) {
            loadProgress = 1.0f;
        }
    }

    int index;
    std::string name;
    float loadProgress = 0.0f;
    bool done = false;
    bool becameActive = false;
};

}  // namespace engine
