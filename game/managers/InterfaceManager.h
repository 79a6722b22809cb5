#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Text;
}  // namespace engine

class AudioManager;

// The play scene's interface controller: health readout, modal panels and the freeze they cause,
// the wave banner, the hurt flash, the game-over screen with its badge and revive button, and the
// opening of the upgrade offer. Every reference is a designer input; an unset one is skipped.
class InterfaceManager : public engine::Component {
public:
    // One request to count the money display from one total to another.
    struct MoneyCountUp {
        float currentMoney = 0.0f;
        float updateMoney = 0.0f;
        bool isGameOverUpdateMoney = false;
    };

    // The manager created last, or nullptr once its scene is gone.
    static InterfaceManager* Ins() { return ins.Get(); }

    // Taken from its slot when the interface first runs.
    AudioManager* audioManager = nullptr;
    // HUD health readout, "{current} / {maximum}".
    engine::Text* gameplayPlayerHP = nullptr;
    // HUD groups hidden during game over.
    std::vector<engine::SceneObject*> playerHudParents;
    // Full-screen hurt flash.
    engine::SceneObject* displayPlayerHurt = nullptr;
    // Common backdrop of all modal panels.
    engine::SceneObject* panelMain = nullptr;
    // The modal panels, addressed by object name ("Panel Cooldown", "Panel Gameover", ...).
    std::vector<engine::SceneObject*> Panels;
    // Countdown readout written by the run's start countdown.
    engine::Text* cooldownText = nullptr;
    // Wave banner and its text.
    engine::SceneObject* panelWaveLevel = nullptr;
    engine::Text* textWaveLevel = nullptr;
    // New-high-score badge and revive button of the game-over panel.
    engine::SceneObject* moneyNewHighscore = nullptr;
    engine::SceneObject* buttonPlayerRevive = nullptr;
    // Revives left before the revive button hides.
    int chanceRevive = 2;
    // Power-up timer strip, hidden during game over.
    engine::SceneObject* PanelPlayerUtilities = nullptr;
    // The upgrade offer and its two pages.
    engine::SceneObject* mainPanelUpgrade = nullptr;
    engine::SceneObject* panelUpgradeFirst = nullptr;
    engine::SceneObject* panelUpgradeSecond = nullptr;

    // The last money count-up asked for, and how many were asked for.
    MoneyCountUp lastMoneyCountUp;
    int moneyCountUpCount = 0;

    // At creation: takes the instance slot.
    void Awake() override;
    // Before the first frame: takes the audio manager; hides the hurt flash.
    void Start() override;

    // Opens the panels of that exact name and freezes the game.
    void ShowPanel(const std::string& namePanel);
    // Closes every panel and unfreezes the game.
    void HidePanels();
    // The wave banner for 2 game seconds, with its warning clip.
    void ShowPanelWavelevel();
    void UpdatePlayerHP();
    // Counts the money display from currentMoney to updateMoney.
    void UpdateMoneyUI(float currentMoney, float updateMoney, bool isGameOverUpdateMoney);
    // The hurt flash for 0.5 game seconds.
    void ShowDisplayPlayerHurt();
    // Switches between the game-over screen and the play HUD.
    void InterfaceGameover(bool isGameover);
    void ShowNewHighscoreImage(bool isShowed);
    // The revive button stays while revives are left.
    void PlayerRevive();
    // Opens the first or the second page of the upgrade offer and freezes the game.
    void ShowUpgradePanel(bool isFirstPanelShow);

private:
    engine::Routine YldHideAfter(engine::SceneObject* shown, float seconds);
    void DeactivatePanels();

    static inline engine::InstanceSlot<InterfaceManager> ins;
};
