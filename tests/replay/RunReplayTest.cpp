#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TempReplayFolder.h"
#include "engine/app/AppFocus.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputTap.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/bot/AutoplayBot.h"
#include "game/replay/RecordedWindow.h"
#include "game/replay/ReplayComparison.h"
#include "game/replay/ReplayInput.h"
#include "game/replay/RunSavedValues.h"
#include "game/replay/RunSession.h"
#include "game/savedata/SaveDataString.h"
#include "game/sceneflow/GameScenes.h"
#include "game/sceneflow/SceneLinkManager.h"
#include "services/ads/ScriptedAdPlatform.h"

namespace {

constexpr int runFrames = 1500;

// Frame lengths as a live window measures them: around 1/60 s, never twice the same in a row.
float MeasuredFrame(int index) {
    const float wobble = std::fmod(static_cast<float>(index) * 0.618034f, 1.0f);
    return (0.8f + 0.4f * wobble) / 60.0f;
}

// The game as the program runs it: the menu first, then the riding scene, the bot on the stick.
class RunReplay : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::AppFocus::Reset();
        engine::Application::ResetQuit();
        engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
        engine::Audio::UseNullBackend();
        engine::PlayerPrefs::Open(folder.path());
        engine::PlayerPrefs::DeleteAll();
        services::ads::AdPlatform::SetCurrent(&ads);
        StartSceneManager();
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        services::ads::AdPlatform::SetCurrent(nullptr);
        engine::Input::Reset();
        engine::PlayerPrefs::Close();
        engine::Time::Reset();
        engine::AppFocus::Reset();
    }
    static void StartSceneManager() {
        engine::SceneManager::Reset();
        engine::SceneManager::SetBuildList(GameScenes());
    }

    // Some menu time first, so the clocks and the random stream are wherever a player leaves them,
    // then a run of the riding scene, recorded as the program records it.
    // interruptAt: the run frame before which the window loses the player for a moment, or -1.
    Replay RecordRunAfterTheMenu(std::uint64_t seed, int interruptAt = -1) {
        AutoplayBot bot(seed);
        engine::InputTap tap(&bot);
        engine::Input::SetSource(&tap);
        engine::Random::InitState(seed * 31);
        engine::SceneManager::LoadScene("MainMenu");
        engine::SceneManager::Frame(0.0f);
        for (int frame = 0; frame < 200; ++frame) {
            engine::Input::BeginFrame();
            engine::SceneManager::Frame(MeasuredFrame(frame));
        }
        engine::Random::Range(0, 1000);
        // The way a player gets there: the menu's scene link fades out and loads the ride in the
        // background, a few steps a frame.
        SceneLinkManager::Ins()->LoadIndexScene(1);
        for (int frame = 200; frame < 600 && engine::SceneManager::GetActiveScene().name() != "Riding";
             ++frame) {
            engine::Input::BeginFrame();
            engine::SceneManager::Frame(MeasuredFrame(frame));
        }
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Riding");
        RunSession run(engine::SceneManager::GetActiveScene(), seed, RunSavedValues::Capture());
        for (int frame = 0; frame < runFrames; ++frame) {
            const float length = MeasuredFrame(frame + 201);
            if (frame == interruptAt) {
                engine::AppFocus::Report(engine::AppFocus::Event::focusLost);
                engine::AppFocus::Report(engine::AppFocus::Event::focusGained);
            }
            engine::Input::BeginFrame();
            run.BeginFrame(length, tap.lastFrame());
            engine::SceneManager::Frame(length);
            run.EndFrame();
        }
        run.Finish();
        engine::Input::SetSource(nullptr);
        return run.replay();
    }

    // In a fresh start, as `jalanan --replay` plays one.
    static Replay PlayBack(const Replay& recorded) {
        StartSceneManager();
        engine::Time::Reset();
        engine::AppFocus::Reset();
        RunSavedValues::Restore(recorded.savedValues);
        ReplayInput input(recorded.frames);
        engine::Input::SetSource(&input);
        engine::SceneManager::LoadScene("Riding");
        engine::SceneManager::Frame(0.0f);
        RunSession run(engine::SceneManager::GetActiveScene(), recorded.seed, recorded.savedValues);
        while (!input.IsFinished()) {
            engine::Input::BeginFrame();
            RecordedWindow::Apply(*input.Current());
            run.BeginFrame(input.Current()->deltaTime, input.Current()->input);
            engine::SceneManager::Frame(input.Current()->deltaTime);
            run.EndFrame();
        }
        run.Finish();
        engine::Input::SetSource(nullptr);
        return run.replay();
    }

    TempReplayFolder folder{"run"};
    services::ads::ScriptedAdPlatform ads;
};

TEST_F(RunReplay, ARunRecordedAfterTheMenuOnMeasuredFramesPlaysBackBitForBit) {
    engine::PlayerPrefs::SetInt(SaveDataString::playerBike, 2);
    engine::PlayerPrefs::SetInt(SaveDataString::playerCostume, 1);
    engine::PlayerPrefs::SetInt(SaveDataString::saveStickSize, 2);
    const Replay recorded = RecordRunAfterTheMenu(9);
    ASSERT_EQ(recorded.result.frames, runFrames);
    EXPECT_EQ(recorded.checkpoints.size(),
              static_cast<std::size_t>(runFrames / RunSession::checkpointInterval));
    EXPECT_GT(recorded.result.money, 0) << "the bot shot something";
    const auto bike =
        std::find_if(recorded.savedValues.begin(), recorded.savedValues.end(),
                     [](const SavedValue& value) { return value.key == SaveDataString::playerBike; });
    ASSERT_NE(bike, recorded.savedValues.end());
    EXPECT_EQ(bike->intValue, 2);

    // Another machine: other saved values, which the replay overrides.
    engine::PlayerPrefs::SetInt(SaveDataString::playerBike, 0);
    engine::PlayerPrefs::SetInt(SaveDataString::saveStickSize, 0);
    const Replay replayed = PlayBack(recorded);
    EXPECT_EQ(CompareRuns(recorded, replayed), std::vector<std::string>{});
    EXPECT_EQ(replayed.result.Summary(), recorded.result.Summary());
}

// The steering changes what the same finger does, so the replay carries it: a run steered by drag
// plays back steered by drag on a machine set to the stick, and stripped of it plays another run.
TEST_F(RunReplay, ARunSteeredByDragPlaysBackSteeredByDrag) {
    engine::PlayerPrefs::SetInt(SaveDataString::saveSteering, 1);
    const Replay recorded = RecordRunAfterTheMenu(5);
    const auto steering =
        std::find_if(recorded.savedValues.begin(), recorded.savedValues.end(),
                     [](const SavedValue& value) { return value.key == SaveDataString::saveSteering; });
    ASSERT_NE(steering, recorded.savedValues.end());
    EXPECT_EQ(steering->intValue, 1);

    engine::PlayerPrefs::SetInt(SaveDataString::saveSteering, 0);
    EXPECT_EQ(CompareRuns(recorded, PlayBack(recorded)), std::vector<std::string>{});
    Replay stickSteered = recorded;
    stickSteered.savedValues.erase(stickSteered.savedValues.begin() +
                                   (steering - recorded.savedValues.begin()));
    EXPECT_NE(CompareRuns(recorded, PlayBack(stickSteered)), std::vector<std::string>{});
}

// The ride pauses itself when the window loses the player; the replay pauses where the run did.
TEST_F(RunReplay, AMomentWithoutTheWindowsFocusPlaysBackToTheSamePause) {
    const Replay recorded = RecordRunAfterTheMenu(6, 700);
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the pause panel stopped the ride";
    EXPECT_EQ(recorded.frames[700].interruptions, 1u);
    const Replay replayed = PlayBack(recorded);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(CompareRuns(recorded, replayed), std::vector<std::string>{});

    Replay unaware = recorded;
    unaware.frames[700].interruptions = 0;
    EXPECT_NE(CompareRuns(recorded, PlayBack(unaware)), std::vector<std::string>{});
}

TEST_F(RunReplay, APointerOnePixelOffForTwentyFramesShowsAtTheNextCheckpoint) {
    const Replay recorded = RecordRunAfterTheMenu(4);
    Replay nudged = recorded;
    for (int frame = 400; frame < 420; ++frame) {
        nudged.frames[static_cast<std::size_t>(frame)].input.position.x += 1.0f;
    }
    const std::vector<std::string> differences = CompareRuns(recorded, PlayBack(nudged));
    ASSERT_FALSE(differences.empty());
    EXPECT_NE(differences.front().find("state hash at frame 600"), std::string::npos) << differences.front();
}

}  // namespace
