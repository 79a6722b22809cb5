/*
 * Drives SceneManager one frame at a time over the fixture's two scenes and checks how a
 * background load progresses, when the switch happens, and which requests are dropped or refused.
 * The scenes' probes and load steps write to one shared journal, so order is read from entry
 * positions and repeated calls from entry counts. SetUp empties that journal after the menu is
 * running, so counts start from the first frame a test runs itself.
 */
#include <memory>
#include <variant>

#include "SceneFixture.h"
#include "engine/core/LogCapture.h"

using engine::Application;
using engine::AsyncOperation;
using engine::LogCapture;
using engine::SceneManager;

namespace {

using SceneManagerTest = SceneFixture;

TEST_F(SceneManagerTest, AnAsyncLoadBuildsAcrossFramesAndWaitsForActivation) {
    // The builder takes one turn like a step does, so 1 + 10 = 11 turns at two per frame need six
    // frames, the last of them half used.
    SceneManager::loadStepsPerFrame = 2;
    const auto loading = SceneManager::LoadSceneAsync(1);
    loading->allowSceneActivation = false;
    EXPECT_EQ(loading->progress(), 0.0f);

    std::vector<float> progressByFrame;
    // The cap of 100 frames makes a stuck load fail the checks below instead of hanging the test.
    while (loading->progress() < 0.9f && progressByFrame.size() < 100) {
        SceneManager::Frame(frameSeconds);
        progressByFrame.push_back(loading->progress());
        EXPECT_EQ(ActiveName(), "MainMenu");
        EXPECT_FALSE(loading->isDone());
    }
    // The builder and ten steps, two per frame.
    EXPECT_EQ(progressByFrame.size(), 6u);
    // greater_equal looks for a neighbouring pair that stays level or falls, so reaching the end
    // means a strict rise.
    EXPECT_TRUE(std::adjacent_find(progressByFrame.begin(), progressByFrame.end(),
                                   std::greater_equal<float>()) == progressByFrame.end())
        << "progress rises every frame";
    EXPECT_EQ(Count("step 9"), 1);
    EXPECT_EQ(Count("Rider.Awake"), 0) << "a loading scene's components stay asleep";

    // With activation withheld, a fully built scene waits at exactly 0.9; the last tenth stands
    // for the activation itself.
    for (int held = 0; held < 5; ++held) {
        SceneManager::Frame(frameSeconds);
        EXPECT_EQ(loading->progress(), 0.9f);
        EXPECT_FALSE(loading->isDone());
        EXPECT_EQ(ActiveName(), "MainMenu");
    }
    // Six loading frames plus five held ones make eleven updates.
    EXPECT_EQ(Count("Menu.Update"), 11) << "the menu keeps running while the next scene loads";

    loading->allowSceneActivation = true;
    SceneManager::Frame(frameSeconds);
    EXPECT_TRUE(loading->isDone());
    EXPECT_TRUE(loading->activated());
    EXPECT_EQ(loading->progress(), 1.0f);
    EXPECT_EQ(ActiveName(), "Riding");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(Count("Rider.Awake"), 1);
}

TEST_F(SceneManagerTest, LoadSceneSwitchesAtTheEndOfTheFrameThatAskedWithEveryStepRun) {
    // A second object shows that the rest of the frame still runs after the menu has asked to
    // leave.
    SceneManager::GetActiveScene().CreateObject("Other").AddComponent<SceneProbe>(journal, "Other");
    // The probe counts updates just while onUpdate is set, so the first frame below is number 1
    // and the request falls in the second.
    menuProbe->onUpdate = [](int updateNumber) {
        if (updateNumber == 2) {
            SceneManager::LoadScene("Riding");
        }
    };
    SceneManager::Frame(frameSeconds);
    EXPECT_EQ(ActiveName(), "MainMenu");
    // The first frame also wrote Other.Update and the LateUpdate entries; left in, they would
    // satisfy the order check without the second frame proving anything.
    journal.clear();

    SceneManager::Frame(frameSeconds);
    EXPECT_EQ(ActiveName(), "Riding");
    EXPECT_EQ(Count("step 9"), 1);
    const int teardown = IndexOf("Menu.OnDisable");
    ASSERT_GE(teardown, 0);
    for (const char* entry : {"Other.Update", "Menu.LateUpdate", "Other.LateUpdate"}) {
        // IndexOf gives -1 for a missing entry, which would pass as "before the switch" without
        // the first condition.
        EXPECT_TRUE(IndexOf(entry) >= 0 && IndexOf(entry) < teardown) << entry << " runs before the switch";
    }
}

TEST_F(SceneManagerTest, ASecondLoadAskedForByTheLeavingSceneIsDropped) {
    const auto first = SceneManager::LoadSceneAsync("Riding");
    const auto second = SceneManager::LoadSceneAsync("Riding");
    first->allowSceneActivation = false;
    second->allowSceneActivation = false;
    for (int frame = 0; frame < 20 && first->progress() < 0.9f; ++frame) {
        SceneManager::Frame(frameSeconds);
    }
    ASSERT_EQ(first->progress(), 0.9f);
    EXPECT_EQ(second->progress(), 0.0f) << "loads run one at a time";

    // Both are allowed before the same frame, so the second is not held back by its flag: it ends
    // as done but not activated because the first one's switch drops it.
    first->allowSceneActivation = true;
    second->allowSceneActivation = true;
    SceneManager::Frame(frameSeconds);
    EXPECT_TRUE(first->activated());
    EXPECT_TRUE(second->isDone());
    EXPECT_FALSE(second->activated());
    // Gives a second load that survived the switch time to enter Riding again, which would add
    // another Awake and destroy the first Rider.
    SceneManager::RunFrames(20, frameSeconds);
    EXPECT_EQ(Count("Rider.Awake"), 1) << "the scene is entered once";
    EXPECT_EQ(Count("Rider.OnDestroy"), 0);
}

// The target is a build index or a name, so one test body covers both kinds of lookup; error is
// the expected log text.
struct UnknownCase {
    const char* name;
    std::variant<int, std::string> target;
    std::string error;
};

// SceneFixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class SceneManagerUnknownTest : public SceneFixture, public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(SceneManagerUnknownTest, AnUnknownSceneIsReportedAndTheCurrentOneKeepsRunning) {
    const LogCapture log;
    const engine::Scene* running = &SceneManager::GetActiveScene();
    // The generic lambda is compiled for int and for string, so the overload follows from what the
    // variant holds.
    std::visit([](const auto& target) { SceneManager::LoadScene(target); }, GetParam().target);
    const std::shared_ptr<AsyncOperation> loading = std::visit(
        [](const auto& target) { return SceneManager::LoadSceneAsync(target); }, GetParam().target);

    // One report comes from LoadScene and one from LoadSceneAsync.
    EXPECT_EQ(log.Count(GetParam().error), 2);
    EXPECT_TRUE(log.Lines().front().isError);
    // A refused load still returns an operation, already done, so a caller looping until isDone
    // does not wait forever.
    EXPECT_TRUE(loading->isDone());
    EXPECT_FALSE(loading->activated());
    SceneManager::RunFrames(3, frameSeconds);
    EXPECT_EQ(&SceneManager::GetActiveScene(), running);
    EXPECT_EQ(Count("Menu.Update"), 3);
    EXPECT_EQ(Count("Menu.OnDisable"), 0);
}

// The case name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation. Index 2 is the first one past a list of two scenes.
INSTANTIATE_TEST_SUITE_P(
    Unknown, SceneManagerUnknownTest,
    ::testing::Values(
        UnknownCase{"IndexPastTheEnd", 2, "SceneManager: no scene with build index 2 in the build list"},
        UnknownCase{"NegativeIndex", -1, "SceneManager: no scene with build index -1 in the build list"},
        UnknownCase{"MisspelledName", std::string("Ridign"),
                    "SceneManager: no scene named \"Ridign\" in the build list"},
        UnknownCase{"NameInAnotherCase", std::string("riding"),
                    "SceneManager: no scene named \"riding\" in the build list"}),
    [](const ::testing::TestParamInfo<UnknownCase>& info) { return std::string(info.param.name); });

TEST_F(SceneManagerTest, RunFramesStopsOnceTheGameAsksToQuit) {
    menuProbe->onUpdate = [](int updateNumber) {
        if (updateNumber == 3) {
            Application::Quit();
        }
    };
    // The frame that asks to quit is finished and counted, hence 3. The request stays set, so the
    // next call runs no frame until ResetQuit. After that the probe's count goes on from 4, and
    // the hook does not quit again.
    EXPECT_EQ(SceneManager::RunFrames(100, frameSeconds), 3);
    EXPECT_EQ(SceneManager::RunFrames(100, frameSeconds), 0);
    Application::ResetQuit();
    EXPECT_EQ(SceneManager::RunFrames(4, frameSeconds), 4);
}

}  // namespace
