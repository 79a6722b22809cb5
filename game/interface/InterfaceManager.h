#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rgba.h"
#include "game/interface/PowerUpGauge.h"

namespace engine {
class Animator;
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

class AudioManager;

// The play scene's interface controller: the HUD's health and money, the modal panels and the
// freeze they cause, the wave banner, the hurt flash, the game-over screen with its money count-up,
// badge and revive button, the two-page upgrade offer, the pause panel with its two tabs, the
// power-up gauges and the volume sliders. Every reference is a designer input; an unset one is
// skipped.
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

    // Plays "Open Panel" when a panel opens; the Animator on the interface's own object if unset.
    engine::Animator* panelAnimator = nullptr;
    // Taken from its slot when the interface first runs.
    AudioManager* audioManager = nullptr;
    // HUD health readout, "{current} / {maximum}", and money readout.
    engine::Text* gameplayPlayerHP = nullptr;
    engine::Text* gameplayMoneyTextUI = nullptr;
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
    // Music and effects volume, 0..1.
    engine::Slider* sliderBgm = nullptr;
    engine::Slider* sliderSfx = nullptr;
    // Money readout, new-high-score badge and revive button of the game-over panel.
    engine::Text* textMoneyGameOver = nullptr;
    engine::SceneObject* moneyNewHighscore = nullptr;
    engine::SceneObject* buttonPlayerRevive = nullptr;
    // Revives left before the revive button hides.
    int chanceRevive = 2;
    // Power-up gauge strip, hidden during game over.
    engine::SceneObject* PanelPlayerUtilities = nullptr;

    // The upgrade offer and its two pages.
    engine::SceneObject* mainPanelUpgrade = nullptr;
    engine::SceneObject* panelUpgradeFirst = nullptr;
    engine::SceneObject* panelUpgradeSecond = nullptr;
    // Tints of the chosen skill button and of the others.
    engine::Rgba colorButtonSelected{1.0f, 0.82f, 0.35f, 1.0f};
    engine::Rgba colorButtonUnselected = engine::Rgba::White();
    // The chosen skill (1 move speed, 2 max health, 3 bullet speed, 4 fire rate, 5 power, 6 slots),
    // 0 = none.
    int indexSkillPlayerToUpgrade = 0;
    // The six skill buttons in the order move speed, bullet speed, bullet power, max health, fire
    // rate, bullet slots; filled when the interface first runs.
    std::vector<engine::Button*> upgradeButtonList;
    // First page.
    engine::Button* buttonUpMoveSpeed = nullptr;
    engine::Button* buttonUpBulletSpeed = nullptr;
    engine::Button* buttonUpBulletPower = nullptr;
    // Second page.
    engine::Button* buttonUpMaxHp = nullptr;
    engine::Button* buttonUpFireRate = nullptr;
    engine::Button* buttonUpBulletSlot = nullptr;
    // One picture (SVG file) per level of each skill, entry 0 = level 1; five entries.
    std::vector<std::string> imgButtonUpMoveSpeed;
    std::vector<std::string> imgButtonUpBulletSpeed;
    std::vector<std::string> imgButtonUpBulletPower;
    std::vector<std::string> imgButtonUpMaxHp;
    std::vector<std::string> imgButtonUpFireRate;
    std::vector<std::string> imgButtonUpBulletSlot;
    // Entry 0 confirms the first page, entry 1 the second.
    std::vector<engine::Button*> buttonSaveUpSkills;

    // The pause panel's skill pictures, each with its text among its children.
    engine::Image* imageMoveSpeed = nullptr;
    engine::Image* imageMaxHp = nullptr;
    engine::Image* imageBulletSpeed = nullptr;
    engine::Image* imageBulletFireRate = nullptr;
    engine::Image* imageBulletPower = nullptr;
    engine::Image* imageBulletSlot = nullptr;
    // The pause panel's two tab pages and their tab buttons.
    engine::SceneObject* panelSkillsInPaused = nullptr;
    engine::SceneObject* panelPickUpInPaused = nullptr;
    engine::Button* btnSkillsInPaused = nullptr;
    engine::Button* btnPickUpInPaused = nullptr;
    engine::Rgba colorSelectedButtonPause = engine::Rgba::White();
    engine::Rgba colorDeselectedButtonPause{0.55f, 0.58f, 0.66f, 1.0f};
    // The four power-up gauges; set their fill images, the rest is taken when the interface first runs.
    PowerUpGauge gaugeAuto;
    PowerUpGauge gaugeCircle;
    PowerUpGauge gaugeDrone;
    PowerUpGauge gaugeShield;

    // The last money count-up asked for.
    MoneyCountUp lastMoneyCountUp;

    // At creation: takes the instance slot.
    void Awake() override;
    // Before the first frame: in-game music, money "0", hurt flash off, the saved volumes, the
    // upgrade buttons list and the gauges' parents.
    void Start() override;
    // Every frame: the power-up gauges shrink by the frame's game time.
    void Update() override;
    // After every frame: the sliders' volumes reach the channels.
    void LateUpdate() override;
    // Each time the interface goes (the scene unloading too): both volumes are saved.
    void OnDisable() override;

    // Opens the panels of that exact name over the backdrop and freezes the game.
    void ShowPanel(const std::string& namePanel);
    // Closes every panel and unfreezes the game.
    void HidePanels();
    // The wave banner for 2 game seconds, with its warning clip.
    void ShowPanelWavelevel();
    void UpdatePlayerHP();
    // Counts the HUD money (and the game-over money when asked) from currentMoney to updateMoney in a
    // fixed number of frames, also while the game is frozen.
    void UpdateMoneyUI(float currentMoney, float updateMoney, bool isGameOverUpdateMoney);
    // The hurt flash for 0.5 game seconds.
    void ShowDisplayPlayerHurt();
    // Switches between the game-over screen (with an interstitial advertisement) and the play HUD.
    void InterfaceGameover(bool isGameover);
    void ShowNewHighscoreImage(bool isShowed);
    // The revive button stays while revives are left.
    void PlayerRevive();

    // Buttons: the countdown without the wave banner, then play (resume from pause).
    void InterfaceCooldownStartGameplay();
    // Buttons: scene changes, through the scene's SceneLinkManager (fade, then loading).
    void PressLoadSceneByIndex(int index);
    void PressLoadSceneByName(const std::string& name);
    void PressLoadNextScene();
    void PressLoadCurrentScene();
    // Buttons: the rewarded advertisement (the revive button); its closed action revives the player.
    void PressShowRewardedAds();
    // Buttons: the forward or backward click on the interface channel.
    void PlaySfxInterfaceButton(bool isFoward);

    // Opens the first or the second page of the upgrade offer and freezes the game.
    void ShowUpgradePanel(bool isFirstPanelShow);
    // A skill button (index 1..6) was tapped: it is tinted as chosen and the confirm buttons enable.
    void SelectedSkillLevelByIndex(int indexSkillPlayer);
    // The first page's confirm: the chosen skill rises and the second page opens.
    void SaveUpgradeSkillLevelSelectedbyIndex();
    // The second page's confirm: the chosen skill rises, the next wave level starts, play resumes.
    void SaveUpgradeSkillLevelSelectedbyIndexSecondButton();
    // Confirm buttons enabled only for a page whose three skills are all at their last level.
    void ButtonNextLevelUpChecker();
    // Each skill button shows its next level's text and picture, or its maximum.
    void SetInfoUpgradeLevelSkill();

    // The pause panel shows the current skill levels and its skills tab.
    void InfoPanelPause();
    // Tab buttons: the skills page (true) or the power-up page (false).
    void SwitchPanelInPaused(bool isShowPanelSkills);
    // The player collected a power-up ("auto", "circle", "drone" or "shield") lasting Duration seconds.
    void SetUnitiliesDuration(const std::string& utilName, float Duration);

private:
    engine::Routine YldHideAfter(engine::SceneObject* shown, float seconds);
    engine::Routine YldMoneyCountUp(float currentMoney, float updateMoney, bool isGameOverUpdateMoney);
    void DeactivatePanels();
    void RestoreVolumes();
    void ApplyVolumes();
    void SaveVolumes() const;
    void TintUpgradeButtons(engine::Rgba color);
    void ConfirmChosenSkill();

    static inline engine::InstanceSlot<InterfaceManager> ins;

    // The saved volumes are on the sliders, so the sliders may be saved.
    bool volumesRestored = false;
};
