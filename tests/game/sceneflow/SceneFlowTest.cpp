/*
 * Drives the scene flow through SceneManager, frame by frame at a fixed 1/60 s, and checks when a
 * requested scene change takes effect. The fixture registers three scenes whose builders and Probe
 * components write into one journal, so the order of building, load steps and waking can be read
 * back as positions in a vector. Each test goes through Start, which makes a scene active and
 * clears the journal, then calls the SceneLinkManager and looks at the result. The engine's clock,
 * quit flag and scene list are process-wide, so SetUp and TearDown reset them round each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/sceneflow/CanvasTransitionManager.h"
#include "game/sceneflow/SceneFlow.h"
#include "game/sceneflow/SceneLinkManager.h"

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr int loadSteps = 12;

// Writes the scene's name into a journal when it wakes and each frame it runs.
class Probe : public engine::Component {
public:
    explicit Probe(std::vector<std::string>& journal) : journal(journal) {}
    void Awake() override { journal.push_back("awake " + scene().name()); }
    // Only counts; waking alone goes into the journal, so the frames a scene runs never shift the
    // journal positions the tests compare.
    void Update() override { ++updates; }
    int updates = 0;

private:
    std::vector<std::string>& journal;
};

// Build list: 0 "Menu" and 1 "Riding" with the scene flow, 2 "Bare" with a SceneLinkManager and no fade.
// "Riding" is loaded in load steps, one per frame, each journaled.
class SceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Application::ResetQuit();
        engine::SceneManager::Reset();
        engine::SceneManager::loadStepsPerFrame = 1;
        engine::SceneManager::SetBuildList({
            {"Menu", [this](engine::Scene& scene, engine::LoadSteps&) { Populate(scene, true); }},
            {"Riding",
             [this](engine::Scene& scene, engine::LoadSteps& steps) {
                 journal.push_back("build Riding");
                 Populate(scene, true);
                 for (int step = 0; step < loadSteps; ++step) {
                     // step is captured by value because the loop may have ended by the time the
                     // step runs.
                     steps.Add([this, step] { journal.push_back("step " + std::to_string(step)); });
                 }
             }},
            {"Bare",
             [this](engine::Scene& scene, engine::LoadSteps&) {
                 scene.CreateObject("SceneLinkManager").AddComponent<SceneLinkManager>();
                 scene.CreateObject("Probe").AddComponent<Probe>(journal);
             }},
        });
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        engine::Application::ResetQuit();
        engine::Application::targetFrameRate = 60;
        engine::Time::Reset();
    }

    void Populate(engine::Scene& scene, bool withFade) {
        if (withFade) {
            SceneFlow::Make(scene);
        }
        scene.CreateObject("Probe").AddComponent<Probe>(journal);
    }
    void Start(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        Frames(2);
        ASSERT_EQ(ActiveName(), name);
        // Entries from this first load are dropped: otherwise a restart test would find the
        // earlier "awake Riding" and pass without any reload.
        journal.clear();
    }
    void Frames(int count) { engine::SceneManager::RunFrames(count, frameSeconds); }
    // Frames until the active scene is the named one; answers the frames run, or -1 after limit.
    int FramesUntil(const std::string& name, int limit = 300) {
        // The name is checked before each frame, so a scene already active answers 0 and exactly
        // limit frames run before -1.
        for (int frame = 0; frame < limit; ++frame) {
            if (ActiveName() == name) {
                return frame;
            }
            Frames(1);
        }
        return -1;
    }
    const std::string& ActiveName() const { return engine::SceneManager::GetActiveScene().name(); }
    // Answers the first match or -1. Comparing one index with another plus one still fails when
    // both entries are missing, as -1 is not 0.
    int IndexOf(const std::string& entry) const {
        const auto found = std::find(journal.begin(), journal.end(), entry);
        return found == journal.end() ? -1 : static_cast<int>(found - journal.begin());
    }
    Probe& ActiveProbe() const {
        return *engine::SceneManager::GetActiveScene().Find("Probe")->GetComponent<Probe>();
    }

    std::vector<std::string> journal;
    engine::LogCapture log;
};

TEST_F(SceneFlowTest, FadesWaitsOneRealSecondThenLoadsWhileTheOldSceneRuns) {
    Start("Menu");
    SceneLinkManager::Ins()->LoadNextScene();
    engine::Animator& fade = *CanvasTransitionManager::Ins()->animator;
    EXPECT_TRUE(fade.IsPlaying("fadein"));
    Frames(static_cast<int>(SceneFlow::fadeSeconds / frameSeconds) + 1);
    EXPECT_FLOAT_EQ(fade.gameObject().GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    // Tops the frames run so far up to about 0.9 s in total, just short of the one second the flow
    // waits before it loads.
    Frames(static_cast<int>(0.9f / frameSeconds) - static_cast<int>(SceneFlow::fadeSeconds / frameSeconds) -
           1);
    EXPECT_EQ(IndexOf("build Riding"), -1) << "nothing loads during the first real second";

    const int frames = FramesUntil("Riding");
    // About 0.1 s of waiting, some 6 or 7 frames, and 12 frames of steps remain, roughly 19 in
    // all: above loadSteps and below loadSteps + 12 = 24. The -1 of a timeout fails here too.
    ASSERT_GT(frames, loadSteps) << "the load runs across frames";
    EXPECT_LT(frames, loadSteps + 12);
    EXPECT_EQ(IndexOf("awake Riding"), IndexOf("step " + std::to_string(loadSteps - 1)) + 1)
        << "the switch waits for every load step";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(SceneFlowTest, TheOldSceneKeepsRunningWhileTheNextLoads) {
    Start("Menu");
    Probe& menu = ActiveProbe();
    SceneLinkManager::Ins()->LoadIndexScene(1);
    // Just over a second: building has begun, yet only a few of the 12 steps have run, so the
    // three frames below still fall within the load.
    Frames(static_cast<int>(1.0f / frameSeconds) + 2);
    ASSERT_NE(IndexOf("build Riding"), -1);
    ASSERT_EQ(ActiveName(), "Menu");
    const int updates = menu.updates;
    Frames(3);
    EXPECT_EQ(ActiveName(), "Menu");
    EXPECT_EQ(menu.updates, updates + 3);
}

TEST_F(SceneFlowTest, ARestartFromAFrozenSceneStillCompletesInRealTime) {
    Start("Riding");
    engine::Time::timeScale = 0.0f;
    SceneLinkManager::Ins()->ReloadScene();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    // Frozen again at once: only real time may carry the restart on.
    engine::Time::timeScale = 0.0f;
    Frames(static_cast<int>(1.0f / frameSeconds) + loadSteps + 6);
    // The active scene is called Riding before and after a restart, so only the journal can tell
    // that a new one woke.
    EXPECT_NE(IndexOf("awake Riding"), -1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(SceneFlowTest, LoadsWithoutAFadeOverlay) {
    Start("Bare");
    EXPECT_EQ(CanvasTransitionManager::Ins(), nullptr);
    SceneLinkManager::Ins()->LoadIndexScene(0);
    Frames(static_cast<int>(0.9f / frameSeconds));
    EXPECT_EQ(ActiveName(), "Bare");
    EXPECT_NE(FramesUntil("Menu", 30), -1);
}

TEST_F(SceneFlowTest, LoadsByName) {
    Start("Bare");
    SceneLinkManager::Ins()->loadNameScene("Menu");
    EXPECT_NE(FramesUntil("Menu", 100), -1);
}

TEST_F(SceneFlowTest, AnUnknownSceneLeavesTheGameWhereItIs) {
    Start("Menu");
    SceneLinkManager::Ins()->loadNameScene("Nowhere");
    // 100 frames outlast the one-second wait, so the failed lookup has happened by the time the
    // checks run.
    Frames(100);
    EXPECT_EQ(ActiveName(), "Menu");
    EXPECT_TRUE(log.Contains("SceneManager: no scene named \"Nowhere\" in the build list"));
}

TEST_F(SceneFlowTest, TheNewSceneStartsAtScaleOneAndSixtyFramesASecond) {
    Start("Menu");
    engine::Application::targetFrameRate = 30;
    engine::Time::timeScale = 0.5f;
    SceneLinkManager::Ins()->LoadNextScene();
    // Set once more after the request, so a reset made during that call cannot satisfy the check
    // below; the 1.0 has to come from the switch.
    engine::Time::timeScale = 0.25f;
    ASSERT_NE(FramesUntil("Riding"), -1);
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    EXPECT_EQ(SceneLinkManager::Ins()->indexScene, 1);
    EXPECT_EQ(SceneLinkManager::Ins()->currentSceneName, "Riding");
}

TEST_F(SceneFlowTest, ExitGameLogsAndAsksTheApplicationToQuit) {
    Start("Menu");
    SceneLinkManager::Ins()->ExitGame();
    EXPECT_TRUE(log.Contains("Quit Game App!!"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(engine::SceneManager::RunFrames(10, frameSeconds), 0);
}

}  // namespace
