#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/ObjectRef.h"
#include "engine/input/InputSource.h"
#include "engine/input/ScriptedInput.h"
#include "game/bot/AutoplayBot.h"
#include "game/bot/SessionMarks.h"

namespace engine {
class SceneObject;
}  // namespace engine

class GameManager;

// Plays the whole game as a player would, through the primary pointer alone: taps "MAIN" on the main
// menu, rides each run with the autoplay bot (which also answers the upgrade offers), closes the
// interstitial once it may, revives through the rewarded ad watched until its reward is earned, goes
// back to the menu after the last game over of a run, opens the ranking there, reads it, goes back
// and plays again. A run being watched (ReplayWatch) it watches to its end. Each tap comes once the screen
// has been seen for a moment, as a player reads it first. Installed as the input source
// (engine::Input::SetSource) for the scene manager's active scene; with the same seed and the same frames it
// plays the same session.
class SessionBot : public engine::InputSource {
public:
    struct Habits {
        // Revives asked for in each run, each through a rewarded ad.
        int revivesPerRun = 1;
        // Real seconds a screen is seen, and since the bot's last tap, before it taps.
        float lookSeconds = 1.0f;
        // Real seconds the ranking is read once its rows are shown.
        float readRankingSeconds = 3.0f;
        // From this wave level on, whenever play runs with more health than the developer panel's
        // lowest, the bot turns the health down to it there (in builds that have the panel): a short
        // run on purpose. 0 never does.
        int shortRunFromWave = 0;
        // Runs the bot starts from the menu; past them it stays on the main menu. 0 plays on for ever.
        int maxRuns = 0;
    };

    SessionBot(std::uint64_t seed, Habits habits);

    // Decides this frame's pointer, then hands it to the frame.
    void ReadFrame(engine::InputFrame& frame) override;

    // The autoplay bot that rides the runs.
    const AutoplayBot& rider() const { return riding; }
    // Runs started from the menu, revives earned, and rankings read, so far.
    int runsStarted() const { return runs; }
    int revivesEarned() const { return revives; }
    int rankingsRead() const { return rankings; }

    // The words on the house ad's countdown while a rewarded ad has still to earn its reward.
    static constexpr std::string_view rewardStillComing = "Hadiah dalam";

private:
    // What the bot makes of the screen, in the order it looks.
    enum class Screen {
        // A scene loading or being left, or nothing the bot knows.
        Waiting,
        // A house ad over the game, full screen.
        FullScreenAd,
        MainMenu,
        Ranking,
        // Any other panel of the menu.
        MenuPanel,
        // The riding scene in play, counting down, or offering an upgrade.
        Riding,
        DevPanel,
        GameOver,
    };

    Screen Look() const;
    void Act(engine::InputFrame& frame);
    void CloseAdOnceDone();
    void PlayOrReadRanking();
    void ReadRanking();
    void Ride(engine::InputFrame& frame);
    bool WantsShortRun(const GameManager& game) const;
    void TurnHealthDown();
    void ReviveOrLeave();
    void CountRevives();
    // The screen has been seen long enough, and the last tap was long enough ago.
    bool Ready() const;
    // Taps a widget on the screen; false (and no tap) for nullptr.
    bool Tap(engine::SceneObject* widget);
    // Taps a button that leaves the scene, then waits until the scene has gone; false for nullptr.
    bool TapAndLeave(engine::SceneObject* button);

    Habits habits;
    AutoplayBot riding;
    engine::ScriptedInput finger;
    SessionMarks marks;
    Screen seen = Screen::Waiting;
    // Real clock of the last frame, when the current screen was first seen, and of the last tap.
    double now = 0.0;
    double seenSince = 0.0;
    double lastTap = -1.0e9;
    // When the ranking's rows (or its failure text) were first seen on this visit; negative before.
    double rankingShownAt = -1.0;
    // The button last tapped to leave a scene; the bot waits while it exists.
    engine::ObjectRef<engine::SceneObject> leaving;
    // Steps of the drag on the developer panel's health slider, 0 when none is under way.
    int healthDragStep = 0;
    bool rankingDue = false;
    bool wasGameOver = false;
    int runs = 0;
    int revives = 0;
    int revivesThisRun = 0;
    int reviveTaps = 0;
    int rankings = 0;
};
