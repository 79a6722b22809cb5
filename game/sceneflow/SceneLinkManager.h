#pragma once

#include <string>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

// The scene's way out: every scene change and restart goes through here. A change first plays the
// fade (when the scene has one), waits one real second, then loads the target in the background and
// switches as soon as it is loaded. Quitting asks the application to stop.
class SceneLinkManager : public engine::Component {
public:
    // The manager created last, or nullptr once its scene is gone.
    static SceneLinkManager* Ins() { return ins.Get(); }

    // Build index of the active scene, taken when the manager first runs.
    int indexScene = 0;
    // Name of the active scene, taken at the same time.
    std::string currentSceneName;

    // At creation: takes the instance slot.
    void Awake() override;
    // Before the first frame: records the active scene and lets game time run.
    void Start() override;

    // Fade, then load the active scene again.
    void ReloadScene();
    // Fade, then load the scene after the active one in the build list.
    void LoadNextScene();
    // Fade, then load the scene with this build index.
    void LoadIndexScene(int indexToLoad);
    // Fade, then load the scene with this name.
    void loadNameScene(const std::string& nameToLoad);
    // Logs the quit and asks the application to stop after this frame.
    void ExitGame();

private:
    // A scene of the build list, by index or by name.
    using Target = std::variant<int, std::string>;

    void FadeAndLoad(Target target);
    engine::Routine CorLoadScene(Target target);

    static inline engine::InstanceSlot<SceneLinkManager> ins;
};
