#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/LoadSteps.h"

namespace engine {

// Owns the active scene and its frame loop, and switches scenes from the build list.
//
// A switch always happens at the end of a frame, after every pass of the leaving scene is over:
// each object of the old scene gets OnDisable and OnDestroy and is destroyed, the level clock
// restarts, the game-time scale goes back to 1, then the new scene's components get Awake and
// OnEnable; their Start runs at the beginning of the next frame.
//
// Loads run one at a time in the order asked, immediate ones first. When a switch happens, loads
// still waiting or withheld are dropped (isDone, not activated): they were asked for by the scene
// that has just gone, a second press of a restart button for example.
//
// Main thread only. Call Reset before the program ends, so the last scene's hooks run while
// everything they use still exists.
class SceneManager {
public:
    struct BuildEntry {
        std::string name;
        SceneBuilder build;
    };

    // Background loads run at most this many load steps per frame (the builder counts as one).
    static int loadStepsPerFrame;

    // The scenes that can be loaded; an entry's build index is its position.
    static void SetBuildList(std::vector<BuildEntry> scenes);
    static int sceneCountInBuildSettings();

    // Builds the scene in one go and switches to it at the end of the current frame (or of the
    // next frame, when called between frames). An unknown scene logs an error and changes nothing.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view sceneName);
    // Builds the scene across frames while the current one runs; see AsyncOperation. An unknown
    // scene logs an error and answers an operation that is done and was not activated.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view sceneName);

    // The running scene (an empty one named "" with build index -1 before the first switch).
    static Scene& GetActiveScene();

    // One frame of the active scene of the given real length, then the loads' share of work, then
    // a due switch.
    static void Frame(float realSeconds);
    // Runs frames of a fixed length, reading the input source before each, stopping early once the
    // application is asked to quit.
    // Answers the number of frames run.
    static int RunFrames(int frames, float frameSeconds);

    // Unloads the active scene (its hooks run), drops every load and the build list, and restores
    // the default load rate: a clean start for the next run or test.
    static void Reset();
};

}  // namespace engine
