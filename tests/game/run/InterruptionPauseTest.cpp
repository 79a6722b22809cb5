#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/app/AppFocus.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/interface/InterfaceManager.h"
#include "game/run/GameManager.h"

using engine::AppFocus;
using engine::Time;
using Event = engine::AppFocus::Event;

namespace {

// The real riding scene, left by the player in the ways a phone or a desktop leaves a game.
class Interruption : public MenuFixture {
public:
    void TapPause() { Tap("Button Pause"); }

protected:
    void SetUp() override {
        MenuFixture::SetUp();
        AppFocus::Reset();
        engine::Audio::ClearMutes();
    }
    void TearDown() override {
        MenuFixture::TearDown();
        AppFocus::Reset();
        engine::Audio::ClearMutes();
    }

    void Ride() {
        engine::SceneManager::LoadScene("Riding");
        Frames(2);
        ASSERT_EQ(ActiveScene(), "Riding");
    }
    void RideUntilPlaying() {
        Ride();
        Seconds(4.0f);
        ASSERT_EQ(Time::timeScale, 1.0f);
    }
    // The player switches away and back, with frames running in between as on a desktop.
    void LeaveAndComeBack() {
        AppFocus::Report(Event::focusLost);
        Frames(3);
        AppFocus::Report(Event::focusGained);
        Frames(1);
    }

    static GameManager& Game() { return *GameManager::Ins(); }
    static InterfaceManager& Ui() { return *InterfaceManager::Ins(); }
    // The names of the modal panels shown now (the upgrade offer is one of them).
    static std::vector<std::string> OpenPanels() {
        std::vector<std::string> open;
        for (const engine::SceneObject* panel : Ui().Panels) {
            if (panel->activeInHierarchy()) {
                open.push_back(panel->name);
            }
        }
        return open;
    }
    static bool Muted() { return engine::Audio::IsMuted(); }
};

// However long the player stays away after coming back, the game waits for the resume button.
TEST_F(Interruption, ALostFocusPausesPlayUntilThePlayerResumesThroughTheCountdown) {
    RideUntilPlaying();
    const float clockBefore = Time::timeSinceLevelLoad;
    LeaveAndComeBack();
    Seconds(20.0f);
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{"Panel Pause"});
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_LT(Time::timeSinceLevelLoad - clockBefore, 0.1f);
    EXPECT_TRUE(Muted());
    EXPECT_TRUE(sound->MasterMuted());

    Tap("Button Resume");
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{"Panel Cooldown"});
    EXPECT_FALSE(Muted());
    Seconds(2.0f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    Seconds(2.0f);
    EXPECT_TRUE(OpenPanels().empty());
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(Interruption, GoingToTheBackgroundPausesAsWell) {
    RideUntilPlaying();
    AppFocus::Report(Event::enteringBackground);
    AppFocus::Report(Event::enteredForeground);
    Seconds(5.0f);
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{"Panel Pause"});
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(Muted());
}

// The countdown would otherwise end in play while the player is away.
TEST_F(Interruption, ALostFocusDuringTheStartCountdownStopsItAndTheWaveBannerWaitsForTheResume) {
    Ride();
    Seconds(1.0f);
    ASSERT_TRUE(Game().IsCountingDown());
    LeaveAndComeBack();
    Seconds(10.0f);
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{"Panel Pause"});
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_FALSE(Game().IsCountingDown());

    Tap("Button Resume");
    Seconds(3.7f);
    EXPECT_TRUE(OpenPanels().empty());
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(Ui().panelWaveLevel->activeInHierarchy());
}

// A second countdown started while the first runs keeps running, and stays stoppable, after the
// first one ends.
TEST_F(Interruption, ASecondCountdownOutlivesTheFirstAndAFocusLossStillStopsIt) {
    Ride();
    Seconds(1.0f);
    Game().CooldownStartGameplay(false);
    Seconds(2.8f);
    ASSERT_TRUE(Game().IsCountingDown()) << "the first countdown has ended, the second has not";
    LeaveAndComeBack();
    Seconds(5.0f);
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{"Panel Pause"});
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_FALSE(Game().IsCountingDown());
}

struct FrozenCase {
    const char* name;
    // Brings the run into a state where the game waits for the player already.
    std::function<void(Interruption&)> enter;
    std::vector<std::string> panels;
};

class InterruptionWhileFrozen : public Interruption, public ::testing::WithParamInterface<FrozenCase> {};

// Nothing is opened on top, the freeze stays as it was, and the sound is back with the focus.
TEST_P(InterruptionWhileFrozen, ChangesNothingButTheSoundWhileAway) {
    RideUntilPlaying();
    GetParam().enter(*this);
    Frames(1);
    ASSERT_EQ(OpenPanels(), GetParam().panels);
    AppFocus::Report(Event::focusLost);
    Frames(3);
    EXPECT_TRUE(Muted());
    AppFocus::Report(Event::focusGained);
    AppFocus::Report(Event::focusLost);
    AppFocus::Report(Event::focusGained);
    Seconds(2.0f);
    EXPECT_EQ(OpenPanels(), GetParam().panels);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_FALSE(Muted());
}

INSTANTIATE_TEST_SUITE_P(
    States, InterruptionWhileFrozen,
    ::testing::Values(FrozenCase{"paused", [](Interruption& test) { test.TapPause(); }, {"Panel Pause"}},
                      FrozenCase{"gameOver",
                                 [](Interruption&) {
                                     GameManager::Ins()->SetVAluePlayerHP(1);
                                     GameManager::Ins()->PlayerHit();
                                 },
                                 {"Panel Gameover"}},
                      FrozenCase{"upgradeOffer",
                                 [](Interruption&) { GameManager::Ins()->ShowUiNewWaveLevel(); },
                                 {"Panel Upgrade"}}),
    [](const ::testing::TestParamInfo<FrozenCase>& info) { return info.param.name; });

// Leaving the paused run for the menu must not leave the menu silent.
TEST_F(Interruption, TheMenuButtonOfTheInterruptedRunBringsTheSoundBack) {
    RideUntilPlaying();
    LeaveAndComeBack();
    ASSERT_TRUE(Muted());
    Tap("Button Menu");
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_FALSE(Muted());
    EXPECT_FALSE(sound->MasterMuted());
}

TEST_F(Interruption, TheMenuIsSilentOnlyWhileTheWindowIsAway) {
    Launch();
    AppFocus::Report(Event::focusLost);
    Frames(2);
    EXPECT_TRUE(sound->MasterMuted());
    AppFocus::Report(Event::focusGained);
    Frames(2);
    EXPECT_FALSE(sound->MasterMuted());
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

}  // namespace
