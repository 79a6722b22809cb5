/*
 * Shows and hides the play scene's panels, banners and readouts, and stops game time while a modal
 * panel is open. ShowPanel and ShowUpgradePanel set the time scale to 0 and HidePanels sets it
 * back to 1, so a panel opened here has to be closed through HidePanels for the game to run on.
 * The wave banner and the hurt flash are switched on directly and switched off later by the shared
 * coroutine YldHideAfter.
 */
#include "game/managers/InterfaceManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"

namespace {

void SetActiveIfSet(engine::SceneObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void InterfaceManager::Awake() {
    ins.Set(this);
}

void InterfaceManager::Start() {
    audioManager = AudioManager::Ins();
    SetActiveIfSet(displayPlayerHurt, false);
}

// Everything is closed first, so one panel replaces another. A name that matches no panel still
// leaves the backdrop shown and the game frozen.
void InterfaceManager::ShowPanel(const std::string& namePanel) {
    SetActiveIfSet(panelMain, true);
    DeactivatePanels();
    for (engine::SceneObject* panel : Panels) {
        if (panel && panel->name == namePanel) {
            panel->SetActive(true);
        }
    }
    engine::Time::timeScale = 0.0f;
}

void InterfaceManager::HidePanels() {
    SetActiveIfSet(panelMain, false);
    DeactivatePanels();
    engine::Time::timeScale = 1.0f;
}

void InterfaceManager::DeactivatePanels() {
    for (engine::SceneObject* panel : Panels) {
        SetActiveIfSet(panel, false);
    }
}

// The warning clip plays even when no banner is set. Without a game manager the banner reads level
// 1.
void InterfaceManager::ShowPanelWavelevel() {
    if (audioManager) {
        audioManager->PlayOneShotSfxEffect(audioManager->clipSfxWarningWaveLevel);
    }
    if (!panelWaveLevel) {
        return;
    }
    panelWaveLevel->SetActive(true);
    const GameManager* game = GameManager::Ins();
    const int waveLevel = game ? game->waveLevel : 1;
    if (textWaveLevel) {
        // Level 10 still reads "LEVEL 10"; from 11 on the banner reads "LEVEL MAX".
        textWaveLevel->text = waveLevel > 10 ? "LEVEL MAX" : fmt::format("LEVEL {}", waveLevel);
    }
    StartCoroutine(YldHideAfter(panelWaveLevel, 2.0f));
}

void InterfaceManager::UpdatePlayerHP() {
    const GameManager* game = GameManager::Ins();
    if (gameplayPlayerHP && game) {
        gameplayPlayerHP->text = fmt::format("{} / {}", game->playerHP, game->maxPlayerHP);
    }
}

// Only records the request and raises the counter; the text of the display is not touched here.
void InterfaceManager::UpdateMoneyUI(float currentMoney, float updateMoney, bool isGameOverUpdateMoney) {
    lastMoneyCountUp = {currentMoney, updateMoney, isGameOverUpdateMoney};
    ++moneyCountUpCount;
}

void InterfaceManager::ShowDisplayPlayerHurt() {
    if (!displayPlayerHurt) {
        return;
    }
    displayPlayerHurt->SetActive(true);
    StartCoroutine(YldHideAfter(displayPlayerHurt, 0.5f));
}

// The object must not be null: both callers check it before they start the wait.
engine::Routine InterfaceManager::YldHideAfter(engine::SceneObject* shown, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    shown->SetActive(false);
}

// Goes through ShowPanel and HidePanels, so game over also freezes the game and leaving it resumes
// time.
void InterfaceManager::InterfaceGameover(bool isGameover) {
    if (isGameover) {
        ShowPanel("Panel Gameover");
    } else {
        HidePanels();
    }
    for (engine::SceneObject* hud : playerHudParents) {
        SetActiveIfSet(hud, !isGameover);
    }
    SetActiveIfSet(PanelPlayerUtilities, !isGameover);
}

void InterfaceManager::ShowNewHighscoreImage(bool isShowed) {
    SetActiveIfSet(moneyNewHighscore, isShowed);
    if (isShowed) {
        engine::Log::Info("<b><color=yellow>New Highscore!!</color></b>");
    }
}

// The count is tested before it is lowered: starting from 2, the first two calls show the button
// and the third hides it.
void InterfaceManager::PlayerRevive() {
    SetActiveIfSet(buttonPlayerRevive, chanceRevive > 0);
    --chanceRevive;
}

void InterfaceManager::ShowUpgradePanel(bool isFirstPanelShow) {
    engine::Time::timeScale = 0.0f;
    SetActiveIfSet(panelMain, true);
    // Has to come before the offer is switched on, since the offer's panel may itself be listed in
    // Panels and would be closed again.
    DeactivatePanels();
    SetActiveIfSet(mainPanelUpgrade, true);
    SetActiveIfSet(panelUpgradeFirst, isFirstPanelShow);
    SetActiveIfSet(panelUpgradeSecond, !isFirstPanelShow);
}
