/*
 * Checks the order in which components receive their hooks, from waking through frames to
 * destruction. Each table row acts on a fresh scene and loop, and the journal its recorders fill
 * must match the row's expected list entry for entry. Entries starting with two dashes are written
 * by the row itself, to mark a point between hooks.
 */
#include "HookRecorder.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>

using engine::FrameLoop;
using engine::Scene;
using engine::SceneObject;
using engine::Time;

namespace {

using Journal = std::vector<std::string>;

struct LifecycleCase {
    const char* name;
    // Sets up the scene and acts on it; frames are run through the loop it is given.
    std::function<void(Scene&, FrameLoop&, Journal&)> act;
    Journal expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* out) { *out << c.name; }

// A frame of 0.02 s runs exactly one physics step, so the order of all hooks is fixed.
constexpr float oneStepFrame = 0.02f;

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {
protected:
    void SetUp() override { Time::Reset(); }
};

TEST_P(LifecycleOrder, HooksArriveInOrder) {
    // Declared first and so destroyed last, since the scene's teardown still writes to it. That
    // happens after the comparison, so those entries do not count.
    Journal journal;
    Scene scene;
    FrameLoop loop;
    GetParam().act(scene, loop, journal);
    EXPECT_EQ(journal, GetParam().expected);
}

const LifecycleCase lifecycleCases[] = {
    {"ActiveObjectWakesAtCreationAndStartsBeforeItsFirstStep",
     [](Scene& scene, FrameLoop& loop, Journal& journal) {
         // The object is active, so Awake and OnEnable come inside AddComponent, while Start waits
         // for the frame.
         scene.CreateObject("a").AddComponent<HookRecorder>(journal, "a");
         journal.push_back("--frame");
         loop.Step(scene, oneStepFrame);
     },
     {"a.Awake", "a.OnEnable", "--frame", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
    {"InactiveObjectSleepsUntilActivated",
     [](Scene& scene, FrameLoop& loop, Journal& journal) {
         SceneObject& object = scene.CreateObject("a");
         object.SetActive(false);
         object.AddComponent<HookRecorder>(journal, "a");
         // A whole frame passes without a hook, not even Awake, because the object was inactive
         // when the component was added.
         loop.Step(scene, oneStepFrame);
         journal.push_back("--activate");
         object.SetActive(true);
         loop.Step(scene, oneStepFrame);
     },
     {"--activate", "a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
    {"ReactivationEnablesAgainWithoutSecondAwakeOrStart",
     [](Scene& scene, FrameLoop& loop, Journal& journal) {
         SceneObject& object = scene.CreateObject("a");
         object.AddComponent<HookRecorder>(journal, "a");
         loop.Step(scene, oneStepFrame);
         // Clears the first round of Awake, OnEnable and Start, so a repeat of Awake or Start
         // would show.
         journal.clear();
         object.SetActive(false);
         loop.Step(scene, oneStepFrame);
         object.SetActive(true);
         loop.Step(scene, oneStepFrame);
     },
     {"a.OnDisable", "a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
    {"DeactivatedBeforeFirstFrameStartsOnlyOnceActiveAgain",
     [](Scene& scene, FrameLoop& loop, Journal& journal) {
         SceneObject& object = scene.CreateObject("a");
         object.AddComponent<HookRecorder>(journal, "a");
         object.SetActive(false);
         // Start is still owed at this point; the inactive frame neither sends it nor cancels it.
         loop.Step(scene, oneStepFrame);
         journal.push_back("--activate");
         object.SetActive(true);
         loop.Step(scene, oneStepFrame);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "--activate", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
      "a.LateUpdate"}},
    {"DestroyDisablesThenDestroysAtEndOfFrame",
     [](Scene& scene, FrameLoop& loop, Journal& journal) {
         SceneObject& object = scene.CreateObject("a");
         object.AddComponent<HookRecorder>(journal, "a");
         loop.Step(scene, oneStepFrame);
         journal.clear();
         scene.Destroy(object);
         journal.push_back("--marked");
         // The marked object gets no FixedUpdate, Update or LateUpdate in this frame, just the two
         // closing hooks at its end.
         loop.Step(scene, oneStepFrame);
     },
     {"--marked", "a.OnDisable", "a.OnDestroy"}},
    {"BuildWakesOnlyAfterDesignerValuesAreSet",
     [](Scene& scene, FrameLoop&, Journal& journal) {
         // Between BeginBuild and EndBuild waking is held back, so values set after AddComponent
         // are in place when Awake runs. EndBuild then wakes parent before child.
         scene.BeginBuild();
         SceneObject& parent = scene.CreateObject("parent");
         parent.AddComponent<HookRecorder>(journal, "parent");
         scene.CreateObject("child", &parent).AddComponent<HookRecorder>(journal, "child");
         journal.push_back("--values set");
         scene.EndBuild();
     },
     {"--values set", "parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}},
    {"ComponentsOfOneObjectWakeInTheOrderAdded",
     [](Scene& scene, FrameLoop& loop, Journal& journal) {
         scene.BeginBuild();
         SceneObject& object = scene.CreateObject("a");
         object.AddComponent<HookRecorder>(journal, "first");
         object.AddComponent<HookRecorder>(journal, "second");
         scene.EndBuild();
         // Half a step long, so no FixedUpdate appears in the list. Awake and OnEnable come as a
         // pair per component, whereas Start, Update and LateUpdate each run over both components
         // in turn.
         loop.Step(scene, 0.01f);
     },
     {"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable", "first.Start", "second.Start",
      "first.Update", "second.Update", "first.LateUpdate", "second.LateUpdate"}},
    {"SceneTeardownDisablesAndDestroysEverything",
     [](Scene& scene, FrameLoop&, Journal& journal) {
         // Uses a scene of its own because the one passed in is still alive when the journal is
         // compared.
         auto temporary = std::make_unique<Scene>();
         temporary->CreateObject("a").AddComponent<HookRecorder>(journal, "a");
         journal.clear();
         temporary.reset();
         (void)scene;
     },
     {"a.OnDisable", "a.OnDestroy"}},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, LifecycleOrder, ::testing::ValuesIn(lifecycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A component added during Update must not be updated in the same pass, but it starts in time for
// the frame's LateUpdate.
class Spawner : public engine::Component {
public:
    explicit Spawner(Journal& journal) : journal(journal) {}
    void Update() override {
        // Spawns once, or the second frame would add another set of entries.
        if (!spawned) {
            spawned = true;
            scene().CreateObject("late").AddComponent<HookRecorder>(journal, "late");
        }
    }

private:
    Journal& journal;
    bool spawned = false;
};

TEST(Lifecycle, ComponentCreatedDuringUpdateStartsBeforeLateUpdate) {
    Time::Reset();
    Journal journal;
    Scene scene;
    FrameLoop loop;
    scene.CreateObject("spawner").AddComponent<Spawner>(journal);
    // Two frames of 0.01 s add up to one step of 0.02 s, so FixedUpdate first appears in the
    // second frame.
    loop.Step(scene, 0.01f);
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.LateUpdate"}));
    loop.Step(scene, 0.01f);
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.LateUpdate", "late.FixedUpdate",
                                "late.Update", "late.LateUpdate"}));
}

}  // namespace
