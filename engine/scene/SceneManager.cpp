/*
 * Runs the active scene frame by frame and replaces it with scenes built from the build list.
 * LoadScene and LoadSceneAsync only queue a SceneLoad; Frame steps the active scene, then advances
 * the load at the head of the queue and calls SwitchTo once it is ready. All of them share the one
 * ManagerState, whose active scene is replaced but never left null between frames.
 */
#include "engine/scene/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoad.h"

namespace engine {
namespace {

constexpr int defaultLoadStepsPerFrame = 4;

struct ManagerState {
    std::vector<SceneManager::BuildEntry> buildList;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("", -1);
    std::vector<std::unique_ptr<SceneLoad>> loads;
    FrameLoop loop;
};

ManagerState& State() {
    // Never destroyed: at exit the scene's objects would outlive the object registry and the log
    // they use. Reset unloads the scene properly.
    static ManagerState* state = new ManagerState();
    return *state;
}

std::optional<int> IndexNamed(std::string_view sceneName) {
    const auto& list = State().buildList;
    const auto found = std::find_if(list.begin(), list.end(), [&](const SceneManager::BuildEntry& entry) {
        return entry.name == sceneName;
    });
    if (found == list.end()) {
        Log::Error(fmt::format("SceneManager: no scene named \"{}\" in the build list", sceneName));
        return std::nullopt;
    }
    // When two entries share a name the first one is found; the other can be reached only by its
    // index.
    return static_cast<int>(found - list.begin());
}

bool IsInBuildList(int buildIndex) {
    if (buildIndex >= 0 && buildIndex < SceneManager::sceneCountInBuildSettings()) {
        return true;
    }
    Log::Error(fmt::format("SceneManager: no scene with build index {} in the build list", buildIndex));
    return false;
}

std::shared_ptr<AsyncOperation> Queue(int buildIndex, bool immediate) {
    ManagerState& state = State();
    const SceneManager::BuildEntry& entry = state.buildList[static_cast<size_t>(buildIndex)];
    auto operation = std::make_shared<AsyncOperation>(buildIndex, entry.name);
    auto load = std::make_unique<SceneLoad>(buildIndex, entry.name, entry.build, operation, immediate);
    auto position = state.loads.end();
    if (immediate) {
        // An immediate load goes behind earlier immediate ones and ahead of the first background
        // one: with two immediate and three background loads queued, it lands at index 2.
        position =
            std::find_if(state.loads.begin(), state.loads.end(),
                         [](const std::unique_ptr<SceneLoad>& queued) { return !queued->isImmediate(); });
    }
    state.loads.insert(position, std::move(load));
    return operation;
}

// Runs at the end of a frame, once every pass over the leaving scene is over.
void SwitchTo(ManagerState& state, SceneLoad& arriving) {
    // The arriving scene is already the active one when the old scene's hooks run, though its own
    // components are still asleep.
    std::unique_ptr<Scene> leaving = std::exchange(state.active, arriving.TakeScene());
    // Emptying the queue first means loads requested by the hooks below land in a fresh list and
    // are kept. The local list also keeps arriving alive, so End(true) has to come before the
    // clear.
    std::vector<std::unique_ptr<SceneLoad>> overtaken = std::exchange(state.loads, {});
    for (const auto& load : overtaken) {
        if (load.get() != &arriving) {
            load->End(false);
        }
    }
    state.loop.ResetSteps();
    leaving.reset();
    Time::LevelLoaded();
    Time::timeScale = 1.0f;
    arriving.End(true);
    overtaken.clear();
    // Waking comes last, so Awake and OnEnable see the restarted level clock, and a time scale
    // they set is not overwritten.
    state.active->EndBuild();
}

}  // namespace

int SceneManager::loadStepsPerFrame = defaultLoadStepsPerFrame;

void SceneManager::SetBuildList(std::vector<BuildEntry> scenes) {
    State().buildList = std::move(scenes);
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(State().buildList.size());
}

void SceneManager::LoadScene(int buildIndex) {
    if (IsInBuildList(buildIndex)) {
        Queue(buildIndex, true);
    }
}

void SceneManager::LoadScene(std::string_view sceneName) {
    if (const auto index = IndexNamed(sceneName)) {
        Queue(*index, true);
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!IsInBuildList(buildIndex)) {
        return SceneLoad::Refused(buildIndex, "");
    }
    return Queue(buildIndex, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view sceneName) {
    const auto index = IndexNamed(sceneName);
    if (!index) {
        return SceneLoad::Refused(-1, std::string(sceneName));
    }
    return Queue(*index, false);
}

Scene& SceneManager::GetActiveScene() {
    return *State().active;
}

void SceneManager::Frame(float realSeconds) {
    ManagerState& state = State();
    state.loop.Step(*state.active, realSeconds);
    // Tested after the step, so a load requested during this frame begins at its end.
    if (state.loads.empty()) {
        return;
    }
    // The load is reached through its own address: a builder that asks for another scene inserts
    // into the list while this one runs.
    SceneLoad& head = *state.loads.front();
    // INT_MAX lets the builder and all its steps run in this call. A background load gets at least
    // 1, so a rate of zero or less still makes progress; at the default of 4, its first frame runs
    // the builder and three steps.
    head.Advance(head.isImmediate() ? INT_MAX : std::max(1, loadStepsPerFrame));
    if (head.IsReady()) {
        SwitchTo(state, head);
    }
}

int SceneManager::RunFrames(int frames, float frameSeconds) {
    int run = 0;
    // Quit is tested before each frame, so a request already pending gives 0, and one made during
    // a frame lets that frame finish and be counted.
    while (run < frames && !Application::IsQuitRequested()) {
        Input::BeginFrame();
        Frame(frameSeconds);
        ++run;
    }
    return run;
}

void SceneManager::Reset() {
    ManagerState& state = State();
    for (const auto& load : std::exchange(state.loads, {})) {
        load->End(false);
    }
    state.active = std::make_unique<Scene>("", -1);
    state.buildList.clear();
    state.loop.ResetSteps();
    loadStepsPerFrame = defaultLoadStepsPerFrame;
}

}  // namespace engine
