/*
 * Checks the app's focus state each frame and, while a run is in play, turns an interruption into
 * an open pause panel and held silence. The silence outlasts the interruption itself: holdsSilence
 * carries it from frame to frame until a later Update finds the panel closed.
 */
#include "game/run/InterruptionPause.h"

#include "engine/app/AppFocus.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/interface/InterfaceManager.h"
#include "game/run/GameManager.h"

using engine::AppFocus;

void InterruptionPause::Start() {
    seenInterruptions = AppFocus::Interruptions();
}

void InterruptionPause::Update() {
    // A count that went from 3 to 4 stops play even if the focus is already back by this frame.
    const bool interrupted = AppFocus::Interruptions() != seenInterruptions || !AppFocus::HasFocus();
    // Taken outside play too, so an interruption during game over is not acted on once play runs
    // again.
    seenInterruptions = AppFocus::Interruptions();
    if (interrupted && IsPlaying()) {
        Interrupt();
    }
    // Runs in the interrupted frame as well, so ShowPanel must already have made the panel active
    // or the silence ends at once.
    if (holdsSilence && !IsPausePanelOpen()) {
        HoldSilence(false);
    }
}

void InterruptionPause::OnDisable() {
    HoldSilence(false);
}

// The countdown freezes the game too, but ends in play on its own; any other frozen state (a panel,
// the upgrade offer, game over) waits for the player already.
bool InterruptionPause::IsPlaying() {
    const GameManager* game = GameManager::Ins();
    return game && !game->isGameOver && (game->IsCountingDown() || engine::Time::timeScale != 0.0f);
}

void InterruptionPause::Interrupt() {
    InterfaceManager* interface = InterfaceManager::Ins();
    if (!interface) {
        return;
    }
    // IsPlaying() has just found the GameManager, so its pointer is used without a test.
    GameManager::Ins()->StopCountdown();
    interface->ShowPanel(pausePanelName);
    HoldSilence(true);
}

bool InterruptionPause::IsPausePanelOpen() const {
    const InterfaceManager* interface = InterfaceManager::Ins();
    if (!interface) {
        return false;
    }
    for (const engine::SceneObject* panel : interface->Panels) {
        if (panel && panel->name == pausePanelName && panel->activeInHierarchy()) {
            return true;
        }
    }
    return false;
}

void InterruptionPause::HoldSilence(bool held) {
    if (held == holdsSilence) {
        return;
    }
    holdsSilence = held;
    engine::Audio::SetMuted(engine::Audio::MuteReason::gameInterrupted, held);
}
