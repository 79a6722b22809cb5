/*
 * Feeds window and app events to AppFocus and checks the focus, visibility and interruption count
 * it derives, along with the muting of sound that follows from them. AppFocus and Audio keep
 * static state shared by all tests, so the fixture resets both around every test. Sound is checked
 * at two ends, in Audio's own answer and in the master mute that reached the null backend.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/AppFocus.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"

using engine::AppFocus;
using engine::Audio;
using Event = engine::AppFocus::Event;

namespace {

class WindowAttention : public ::testing::Test {
protected:
    void SetUp() override {
        // Mutes are cleared before the backend is installed, because a new backend takes over the
        // mute state in force at that moment.
        Audio::ClearMutes();
        sound = &Audio::UseNullBackend();
        AppFocus::Reset();
    }
    void TearDown() override {
        AppFocus::Reset();
        Audio::ClearMutes();
    }

    static void Report(const std::vector<Event>& events) {
        for (const Event event : events) {
            AppFocus::Report(event);
        }
    }

    // The backend installed by SetUp for the current test; it is not owned here.
    engine::NullAudioBackend* sound = nullptr;
};

// One sequence of events and the state expected after the last of them. Focus and sight are
// separate flags: a minimised window with no focusLost event still counts as focused.
struct AttentionCase {
    const char* name;
    std::vector<Event> events;
    bool hasFocus;
    bool outOfSight;
    // Counts the ways of going away, not the returns. Losing focus and then being minimised gives
    // 2, a repeated focusLost stays at 1, and coming back never lowers the number.
    int interruptions;
    bool muted;
};

class AttentionAfterEvents : public WindowAttention, public ::testing::WithParamInterface<AttentionCase> {};

TEST_P(AttentionAfterEvents, FollowsTheWindowAndSilencesSoundWhileAway) {
    const AttentionCase& expected = GetParam();
    Report(expected.events);
    EXPECT_EQ(AppFocus::HasFocus(), expected.hasFocus);
    EXPECT_EQ(AppFocus::IsOutOfSight(), expected.outOfSight);
    EXPECT_EQ(AppFocus::Interruptions(), expected.interruptions);
    EXPECT_EQ(Audio::IsMuted(), expected.muted);
    EXPECT_EQ(sound->MasterMuted(), expected.muted);
}

// Sound returns only when the window is both focused and in sight. In restoredWithoutFocus the
// window is visible again but the focus is still lost, so it stays muted; in
// focusBackWhileInBackground the focus event alone does not end the background.
INSTANTIATE_TEST_SUITE_P(
    Events, AttentionAfterEvents,
    ::testing::Values(
        AttentionCase{"nothing", {}, true, false, 0, false},
        AttentionCase{"focusLost", {Event::focusLost}, false, false, 1, true},
        AttentionCase{"focusBack", {Event::focusLost, Event::focusGained}, true, false, 1, false},
        AttentionCase{"repeatedLossCountsOnce", {Event::focusLost, Event::focusLost}, false, false, 1, true},
        AttentionCase{"minimised", {Event::windowMinimised}, true, true, 1, true},
        AttentionCase{"hidden", {Event::windowHidden}, true, true, 1, true},
        AttentionCase{"minimisedAndRestored",
                      {Event::focusLost, Event::windowMinimised, Event::windowRestored, Event::focusGained},
                      true,
                      false,
                      2,
                      false},
        AttentionCase{"restoredWithoutFocus",
                      {Event::focusLost, Event::windowMinimised, Event::windowRestored},
                      false,
                      false,
                      2,
                      true},
        AttentionCase{"background", {Event::enteringBackground}, true, true, 1, true},
        AttentionCase{"focusBackWhileInBackground",
                      {Event::enteringBackground, Event::focusGained},
                      true,
                      true,
                      1,
                      true},
        AttentionCase{
            "foreground", {Event::enteringBackground, Event::enteredForeground}, true, false, 1, false},
        AttentionCase{
            "lossAndBackgroundInOneGo",
            {Event::focusLost, Event::enteringBackground, Event::enteredForeground, Event::focusGained},
            true,
            false,
            2,
            false}),
    [](const ::testing::TestParamInfo<AttentionCase>& info) { return info.param.name; });

// The game's own silence outlasts the window's return, and the window's outlasts the game's release.
TEST_F(WindowAttention, SoundComesBackOnlyWhenNoReasonIsLeft) {
    AppFocus::Report(Event::focusLost);
    // The game's reason is stored beside the window's, so the focus gained next removes only the
    // window's and the backend stays muted.
    Audio::SetMuted(Audio::MuteReason::gameInterrupted, true);
    AppFocus::Report(Event::focusGained);
    EXPECT_TRUE(sound->MasterMuted());
    Audio::SetMuted(Audio::MuteReason::gameInterrupted, false);
    EXPECT_FALSE(sound->MasterMuted());

    // The same two reasons released in the opposite order: now the lost focus is what keeps the
    // sound off.
    Audio::SetMuted(Audio::MuteReason::gameInterrupted, true);
    AppFocus::Report(Event::focusLost);
    Audio::SetMuted(Audio::MuteReason::gameInterrupted, false);
    EXPECT_TRUE(sound->MasterMuted());
    AppFocus::Report(Event::focusGained);
    EXPECT_FALSE(sound->MasterMuted());
}

// Events are reported once, so a backend installed afterwards has to be given the current mute at
// installation; it then follows later changes like any other.
TEST_F(WindowAttention, ABackendInstalledWhileAwayStartsSilent) {
    AppFocus::Report(Event::focusLost);
    engine::NullAudioBackend& later = Audio::UseNullBackend();
    EXPECT_TRUE(later.MasterMuted());
    AppFocus::Report(Event::focusGained);
    EXPECT_FALSE(later.MasterMuted());
}

}  // namespace
