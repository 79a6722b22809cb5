/*
 * Checks what ends and what carries on when one scene replaces another: old objects are gone
 * before new ones wake, time scale and level clock start over, and the game clock continues. It
 * also lets the menu ask for its own replacement, from Update and from a coroutine, which requires
 * that the objects whose code is running outlive the request. Order comes from the fixture's
 * journal, and clock values from the static members of Time.
 */
#include <functional>
#include <memory>

#include "SceneFixture.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

using engine::ObjectRef;
using engine::Routine;
using engine::SceneManager;
using engine::SceneObject;
using engine::Time;

namespace {

using SceneSwitchTest = SceneFixture;

TEST_F(SceneSwitchTest, TheLeavingSceneIsTornDownAndTheNewOneStartsAfresh) {
    SceneObject& menu = *SceneManager::GetActiveScene().Find("Menu");
    // A child of Menu, to show that teardown reaches nested objects and calls their hooks once,
    // not again through the parent.
    SceneManager::GetActiveScene().CreateObject("Panel", &menu).AddComponent<SceneProbe>(journal, "Panel");
    // The plain reference above dangles after the switch; this one can still be asked, and turns
    // false once the object is destroyed.
    const ObjectRef<SceneObject> menuRef(&menu);
    SceneManager::Frame(frameSeconds);
    // Leaves out the panel's own start, so the entries checked below come from the switch.
    journal.clear();

    SceneManager::LoadScene(1);
    SceneManager::Frame(frameSeconds);
    EXPECT_FALSE(menuRef) << "the old scene's objects are destroyed";
    const int firstWake = IndexOf("Rider.Awake");
    ASSERT_GE(firstWake, 0);
    for (const char* entry : {"Menu.OnDisable", "Menu.OnDestroy", "Panel.OnDisable", "Panel.OnDestroy"}) {
        EXPECT_EQ(Count(entry), 1) << entry;
        EXPECT_LT(IndexOf(entry), firstWake) << entry << " comes before the new scene wakes";
    }
    // Directly after Awake, with no other journal entry between them.
    EXPECT_EQ(IndexOf("Rider.OnEnable"), firstWake + 1);
    EXPECT_EQ(Count("Rider.Start"), 0) << "Start waits for the new scene's first frame";
    EXPECT_EQ(SceneManager::GetActiveScene().objectCount(), 1);

    journal.clear();
    SceneManager::Frame(frameSeconds);
    // The journal was just cleared, so positions 0 and 1 mean that Start and the first Update
    // share this frame, in that order.
    EXPECT_EQ(IndexOf("Rider.Start"), 0);
    EXPECT_EQ(IndexOf("Rider.Update"), 1);
    EXPECT_EQ(Count("Menu.Update"), 0);
}

TEST_F(SceneSwitchTest, EveryNewSceneStartsWithGameTimeRunningAndAFreshLevelClock) {
    Time::timeScale = 0.5f;
    SceneManager::RunFrames(10, frameSeconds);
    EXPECT_GT(Time::timeSinceLevelLoad, 0.0f);
    const float gameTimeBefore = Time::time;
    // A paused or game-over scene has its game time frozen.
    Time::timeScale = 0.0f;

    // Asked for with time frozen: the switch must not depend on game time moving, and has to set
    // the scale back to 1 itself.
    SceneManager::LoadScene("Riding");
    SceneManager::Frame(frameSeconds);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::timeSinceLevelLoad, 0.0f);

    SceneManager::Frame(frameSeconds);
    // The level clock goes from zero by one frame at scale 1, so the sum is exact and can be
    // compared without a tolerance.
    EXPECT_EQ(Time::timeSinceLevelLoad, frameSeconds);
    EXPECT_GT(Time::time, gameTimeBefore) << "the game clock keeps counting across scenes";
}

// Leaves the scene the way the game's scene links do: with game time frozen, wait a real second,
// load in the background with activation withheld, allow it once the load is nearly complete.
class LeaveByRoutine : public engine::Component {
public:
    void Start() override { StartCoroutine(Leave()); }

private:
    Routine Leave() {
        Time::timeScale = 1.0f;
        // Measured in real time, so the wait does not depend on timeScale.
        co_await engine::WaitForSecondsRealtime{1.0f};
        const std::shared_ptr<engine::AsyncOperation> loading = SceneManager::LoadSceneAsync(1);
        loading->allowSceneActivation = false;
        while (!loading->isDone()) {
            // Progress stops at 0.9 while activation is withheld, so waiting here for isDone or
            // for 1.0 before allowing it would never end. The switch then destroys the menu object
            // that this component sits on.
            if (loading->progress() >= 0.9f) {
                loading->allowSceneActivation = true;
            }
            co_await engine::NextFrame{};
        }
    }
};

// One way for the menu to leave; name becomes the suffix of the test's name.
struct LeaveCase {
    const char* name;
    // Sets up the running menu so that it asks to leave by itself.
    std::function<void(SceneProbe& menuProbe)> arrange;
    // Real seconds that must have passed before the switch.
    float earliestSwitch;
};

class SceneLeavesItselfTest : public SceneFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SceneLeavesItselfTest, TheSceneIsLeftSafelyFromItsOwnCode) {
    GetParam().arrange(*menuProbe);
    const float askedAt = Time::realtimeSinceStartup;
    int frames = 0;
    // The cap of 200 frames covers 200 * 0.02 = 4 seconds, ample for the one-second wait, and ends
    // the loop if the scene is never left.
    while (ActiveName() == "MainMenu" && frames < 200) {
        SceneManager::Frame(frameSeconds);
        ++frames;
    }
    EXPECT_EQ(ActiveName(), "Riding");
    EXPECT_GE(Time::realtimeSinceStartup - askedAt, GetParam().earliestSwitch);
    EXPECT_EQ(Count("Menu.OnDestroy"), 1);
    SceneManager::RunFrames(5, frameSeconds);
    // A single Start and one Update for each of the five frames show that Riding was entered once
    // and has run without a gap since.
    EXPECT_EQ(Count("Rider.Start"), 1);
    EXPECT_EQ(Count("Rider.Update"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Leave, SceneLeavesItselfTest,
    ::testing::Values(LeaveCase{"FromUpdate",
                                [](SceneProbe& menuProbe) {
                                    menuProbe.onUpdate = [](int updateNumber) {
                                        if (updateNumber == 2) {
                                            // The returned operation is dropped at once, so the
                                            // load has to finish without the caller holding it,
                                            // and activation is left at its default.
                                            SceneManager::LoadSceneAsync("Riding");
                                        }
                                    };
                                },
                                0.0f},
                      LeaveCase{"FromARoutineWithTheGamePaused",
                                [](SceneProbe& menuProbe) {
                                    // Frozen before the routine is added, so its Start already
                                    // runs in a paused game, as on a pause panel.
                                    Time::timeScale = 0.0f;
                                    menuProbe.gameObject().AddComponent<LeaveByRoutine>();
                                },
                                1.0f}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

}  // namespace
