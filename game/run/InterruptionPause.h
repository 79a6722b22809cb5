#pragma once

#include <string>

#include "engine/core/Component.h"

// Stops play when the app loses the player (the window loses its focus, is minimised or hidden, or
// the phone sends the game to the background): the pause panel opens as the pause button opens it,
// a running start countdown is stopped, and all sound stays off until the player leaves the pause
// panel (resuming through the countdown, or a scene button). It never resumes by itself. An
// interruption outside play (game over, the upgrade offer, a panel already open) changes nothing
// here; the window's own silence covers it.
class InterruptionPause : public engine::Component {
public:
    // The panel opened on an interruption, by name (designer input).
    std::string pausePanelName = "Panel Pause";

    // Before the first frame: interruptions from before the scene are not this run's.
    void Start() override;
    // Every frame: a new interruption, or a window without the focus, stops play.
    void Update() override;
    // Each time it goes (the scene unloading too): no silence is left held.
    void OnDisable() override;

private:
    // The countdown or play is running.
    static bool IsPlaying();
    void Interrupt();
    bool IsPausePanelOpen() const;
    void HoldSilence(bool held);

    int seenInterruptions = 0;
    bool holdsSilence = false;
};
