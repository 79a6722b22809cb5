/*
 * Turns game state into what the play scene shows: methods read GameManager and write texts,
 * pictures, tints and active flags. Opening a panel or the upgrade offer sets the global time
 * scale to 0, and HidePanels sets it back to 1. A tapped skill waits in indexSkillPlayerToUpgrade
 * until a confirm button hands it to GameManager and clears it. Volumes travel from the save data
 * to the sliders in Start, from the sliders to the audio channels after every frame, and back to
 * the save data on disable. Start fills the audio reference and the button list that later calls
 * rely on.
 */
#include "game/interface/InterfaceManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsScript.h"
#include "game/audio/AudioManager.h"
#include "game/interface/MoneyMagnitude.h"
#include "game/run/GameManager.h"
#include "game/savedata/SaveDataManager.h"
#include "game/sceneflow/SceneLinkManager.h"

namespace {

constexpr float defaultVolume = 0.75f;
// Taken from the move speed levels but compared with all six skills, so every skill must have the
// same number of levels.
constexpr int lastLevel = SkillLevels<LevelMoveSpeed>::maxLevel;

void SetActiveIfSet(engine::SceneObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetTextIfSet(engine::Text* text, std::string value) {
    if (text) {
        text->text = std::move(value);
    }
}

template <class Level>
int LevelOf(Level value) {
    // A value with no level number counts as level 1, so callers get a usable number in any case.
    return SkillLevels<Level>::LevelNumber(value).value_or(1);
}

// What the interface shows of one skill: on its upgrade button and on the pause panel.
struct SkillView {
    // Name of the picture array, for the error line of a short one.
    const char* picturesName;
    // Counted from 1, while the pictures are counted from 0; the two Show functions below convert
    // between them.
    int level;
    engine::Button* button;
    // Refers to the manager's own array, so a view must not outlive the InterfaceManager. The
    // views are built afresh for each refresh and dropped after it.
    const std::vector<std::string>& pictures;
    const char* offerText;
    const char* maxText;
    engine::Image* pauseImage;
    const char* pauseText;
};

// The six skills in the order their upgrade buttons are refreshed.
std::array<SkillView, 6> SkillViews(const InterfaceManager& ui, const GameManager& game) {
    // Each row must follow the field order of SkillView. The {0} of the offer text receives the
    // next level, that of the pause text the current one.
    return {{
        {"imgButtonUpMoveSpeed", LevelOf(game.playerMoveSpeed), ui.buttonUpMoveSpeed, ui.imgButtonUpMoveSpeed,
         "Meningkatkan Kecepatan Gerak Player Ke Level {0}", "Kecepatan Gerak Player Level Maksimal",
         ui.imageMoveSpeed, "Kecepatan Gerak Level {0}"},
        {"imgButtonUpBulletSpeed", LevelOf(game.playerBulletSpeed), ui.buttonUpBulletSpeed,
         ui.imgButtonUpBulletSpeed, "Meningkatkan Kecepatan Peluru Player Ke Level {0}",
         "Kecepatan Peluru Player Level Maksimal", ui.imageBulletSpeed, "Kecepatan Peluru Level {0}"},
        {"imgButtonUpBulletPower", LevelOf(game.playerBulletPower), ui.buttonUpBulletPower,
         ui.imgButtonUpBulletPower, "Meningkatkan Kekuatan Peluru Player Ke Level {0}",
         "Kekuatan Peluru Player Level Maksimal", ui.imageBulletPower, "Kekuatan Peluru Level {0}"},
        {"imgButtonUpMaxHp", LevelOf(game.playerMaxHP), ui.buttonUpMaxHp, ui.imgButtonUpMaxHp,
         "Meningkatkan Maksimal Kapasitas HP Player Ke Level {0}", "Kapasitas HP Player Level Maksimal",
         ui.imageMaxHp, "Max Kepasitas HP Level {0}"},
        {"imgButtonUpFireRate", LevelOf(game.playerFireRate), ui.buttonUpFireRate, ui.imgButtonUpFireRate,
         "Meningkatkan Kecepatan Menembak Player Ke Level {0}", "Kecepatan Menembak Player Level Maksimal",
         ui.imageBulletFireRate, "Kecepatan Menembak Level {0}"},
        {"imgButtonUpBulletSlot", LevelOf(game.playerBulletSlot), ui.buttonUpBulletSlot,
         ui.imgButtonUpBulletSlot, "Meningkatkan Slot Peluru Player Ke Level {0}",
         "Slot Peluru Player Level Maksimal", ui.imageBulletSlot, "Slot Peluru Level {0}"},
    }};
}

// Puts picture entry of the skill's array on image; a short array is reported, not read past.
void ShowPicture(engine::Image* image, const SkillView& skill, int entry) {
    if (!image) {
        return;
    }
    // The entry can be -1 as well as too large: a skill at its last level asks for the size minus
    // one, which is -1 for an empty array. The image then keeps its earlier picture.
    if (entry < 0 || entry >= static_cast<int>(skill.pictures.size())) {
        engine::Log::Error(fmt::format("{} has {} pictures, level {} has none", skill.picturesName,
                                       skill.pictures.size(), entry + 1));
        return;
    }
    image->sprite = skill.pictures[static_cast<size_t>(entry)];
}

void ShowUpgradeButton(const SkillView& skill) {
    if (!skill.button) {
        return;
    }
    engine::SceneObject& object = skill.button->gameObject();
    engine::Text* text = object.GetComponentInChildren<engine::Text>(true);
    // The picture is expected on the button's first child, so the order of its children matters.
    // Without children only the text is updated.
    engine::Image* picture =
        object.childCount() > 0 ? object.GetChild(0).GetComponent<engine::Image>() : nullptr;
    if (skill.level >= lastLevel) {
        SetTextIfSet(text, skill.maxText);
        skill.button->interactable = false;
        ShowPicture(picture, skill, static_cast<int>(skill.pictures.size()) - 1);
    } else {
        SetTextIfSet(text, fmt::format(fmt::runtime(skill.offerText), skill.level + 1));
        // The level itself is the entry of the next level's picture, because entry 0 belongs to
        // level 1. At level 2 the text offers level 3 and the picture is entry 2.
        ShowPicture(picture, skill, skill.level);
    }
}

void ShowPauseSkill(const SkillView& skill) {
    if (!skill.pauseImage) {
        return;
    }
    // The pause panel shows the level already reached, hence one entry lower than on the upgrade
    // button: level 2 shows entry 1.
    ShowPicture(skill.pauseImage, skill, skill.level - 1);
    SetTextIfSet(skill.pauseImage->gameObject().GetComponentInChildren<engine::Text>(true),
                 fmt::format(fmt::runtime(skill.pauseText), skill.level));
}

void ColorImageOf(engine::Button* button, engine::Rgba color) {
    if (engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr) {
        image->color = color;
    }
}

}  // namespace

void InterfaceManager::Awake() {
    ins.Set(this);
}

void InterfaceManager::Start() {
    audioManager = AudioManager::Ins();
    // Entry 1 is the clip for play, so the list needs at least two entries; with fewer, no clip is
    // set here.
    if (audioManager && audioManager->clipsBgm.size() > 1) {
        audioManager->SetClipBgmAndPlay(audioManager->clipsBgm[1]);
    }
    if (!panelAnimator) {
        panelAnimator = GetComponent<engine::Animator>();
    }
    SetTextIfSet(gameplayMoneyTextUI, "0");
    SetActiveIfSet(displayPlayerHurt, false);

    // Must come after audioManager is taken above, because restoring also pushes the volumes to
    // the audio channels.
    RestoreVolumes();

    // The references are copied once, so a button assigned to its field later is not tinted. Unset
    // buttons stay in the list as null and are skipped when tinting.
    upgradeButtonList = {buttonUpMoveSpeed, buttonUpBulletSpeed, buttonUpBulletPower,
                         buttonUpMaxHp,     buttonUpFireRate,    buttonUpBulletSlot};
    for (PowerUpGauge* gauge : {&gaugeAuto, &gaugeCircle, &gaugeDrone, &gaugeShield}) {
        gauge->TakeParent();
    }
}

// A saved volume is written back as the slider holds it (clamped to its range); a volume never saved
// stays unsaved until the interface goes.
void InterfaceManager::RestoreVolumes() {
    SaveDataManager* saved = SaveDataManager::Ins();
    const bool hasBgm = saved && saved->CheckBgmValue();
    const bool hasSfx = saved && saved->CheckSfxValue();
    if (sliderBgm) {
        // Without save data, or with no music volume saved in it, the slider starts at 0.75.
        sliderBgm->SetValue(hasBgm ? saved->GetBgmValue() : defaultVolume);
    }
    if (sliderSfx) {
        sliderSfx->SetValue(hasSfx ? saved->GetSfxValue() : defaultVolume);
    }
    // Applied at once, so the music started earlier in Start need not wait for the first
    // LateUpdate to get its volume.
    ApplyVolumes();
    if (hasBgm && sliderBgm) {
        saved->SetBgmValue(sliderBgm->value());
    }
    if (hasSfx && sliderSfx) {
        saved->SetSfxValue(sliderSfx->value());
    }
    // From here on SaveVolumes may write, since the sliders now hold real values.
    volumesRestored = true;
}

void InterfaceManager::Update() {
    for (PowerUpGauge* gauge : {&gaugeAuto, &gaugeCircle, &gaugeDrone, &gaugeShield}) {
        // Uses game time, so the gauges stand still while a panel holds the time scale at 0.
        gauge->Tick(engine::Time::deltaTime);
    }
}

void InterfaceManager::LateUpdate() {
    // The sliders are read every frame instead of listened to, so a value set by code counts like
    // a drag. Where a slider is set, a channel volume changed elsewhere is overwritten here.
    ApplyVolumes();
}

void InterfaceManager::ApplyVolumes() {
    if (!audioManager) {
        return;
    }
    if (sliderBgm) {
        audioManager->SetVolumeBgm(sliderBgm->value());
    }
    if (sliderSfx) {
        audioManager->SetVolumeSfx(sliderSfx->value());
    }
}

void InterfaceManager::OnDisable() {
    SaveVolumes();
}

// Only once the saved volumes are on the sliders: an interface that goes before its first frame
// would otherwise save the sliders' blank values over the player's settings.
void InterfaceManager::SaveVolumes() const {
    SaveDataManager* saved = SaveDataManager::Ins();
    if (!volumesRestored || !saved) {
        return;
    }
    if (sliderBgm) {
        saved->SetBgmValue(sliderBgm->value());
    }
    if (sliderSfx) {
        saved->SetSfxValue(sliderSfx->value());
    }
}

// The pause texts are refreshed and the skills tab is selected whichever panel is opened. All
// panels are closed before the name is matched, so opening one replaces another. The loop does not
// stop at the first match, and a name that matches nothing leaves the backdrop alone over a frozen
// game.
void InterfaceManager::ShowPanel(const std::string& namePanel) {
    InfoPanelPause();
    SetActiveIfSet(panelMain, true);
    if (panelAnimator) {
        panelAnimator->Play("Open Panel");
    }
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
    // Sets plain normal speed instead of the earlier value, so one call ends the freeze however
    // many panels were opened in a row.
    engine::Time::timeScale = 1.0f;
}

// Covers just the entries of Panels; the backdrop and the time scale are left to the callers.
void InterfaceManager::DeactivatePanels() {
    for (engine::SceneObject* panel : Panels) {
        SetActiveIfSet(panel, false);
    }
}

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
    // Level 10 still reads "LEVEL 10"; "LEVEL MAX" begins at 11.
    SetTextIfSet(textWaveLevel, waveLevel > 10 ? "LEVEL MAX" : fmt::format("LEVEL {}", waveLevel));
    StartCoroutine(YldHideAfter(panelWaveLevel, 2.0f));
}

void InterfaceManager::UpdatePlayerHP() {
    if (const GameManager* game = GameManager::Ins()) {
        SetTextIfSet(gameplayPlayerHP, fmt::format("{} / {}", game->playerHP, game->maxPlayerHP));
    }
}

void InterfaceManager::UpdateMoneyUI(float currentMoney, float updateMoney, bool isGameOverUpdateMoney) {
    lastMoneyCountUp = {currentMoney, updateMoney, isGameOverUpdateMoney};
    StartCoroutine(YldMoneyCountUp(currentMoney, updateMoney, isGameOverUpdateMoney));
}

// Paced by frames, not by time, so it also plays over the frozen game-over screen. Progress is the
// frame number times the step rather than a running sum, because a sum of single-precision steps
// falls just short of 1 and would cost one frame more than 1 / step.
engine::Routine InterfaceManager::YldMoneyCountUp(float currentMoney, float updateMoney,
                                                  bool isGameOverUpdateMoney) {
    // Start and target are scaled together and share one suffix, so the unit does not change in
    // the middle of a count.
    const MoneyMagnitude::Scaled money = MoneyMagnitude::Scale(currentMoney, updateMoney);
    // The fixed time step serves here as the share of the count done per frame. A step of 0.02
    // gives 50 frames, with progress from 0 to 0.98. A step of 0 would never reach 1, so the loop
    // condition also demands a positive step and the final amount is then written straight away.
    const float step = engine::Time::fixedDeltaTime;
    for (int frame = 0; step > 0.0f && static_cast<float>(frame) * step < 1.0f; ++frame) {
        const float progress = static_cast<float>(frame) * step;
        SetTextIfSet(
            gameplayMoneyTextUI,
            MoneyMagnitude::Format(
                money.start + std::clamp(progress, 0.0f, 1.0f) * (money.target - money.start), money.suffix));
        if (isGameOverUpdateMoney) {
            // This figure climbs from zero, not from the old total, and at two fifths of the pace.
            // For a target of 500 it reads about 196 at progress 0.98, and the write after the
            // loop brings it to 500.
            SetTextIfSet(textMoneyGameOver,
                         "Rp." + MoneyMagnitude::Format(
                                     money.target * std::clamp(progress / 2.5f, 0.0f, 1.0f), money.suffix));
        }
        co_await engine::NextFrame{};
    }
    // The loop ends before progress reaches 1, so the exact target is written here.
    SetTextIfSet(gameplayMoneyTextUI, MoneyMagnitude::Format(money.target, money.suffix));
    if (isGameOverUpdateMoney) {
        SetTextIfSet(textMoneyGameOver, "Rp." + MoneyMagnitude::Format(money.target, money.suffix));
    }
}

void InterfaceManager::ShowDisplayPlayerHurt() {
    if (!displayPlayerHurt) {
        return;
    }
    displayPlayerHurt->SetActive(true);
    StartCoroutine(YldHideAfter(displayPlayerHurt, 0.5f));
}

// Callers check the object for null first, because it is used after the wait without a test. The
// wait counts game time: a banner or flash that is up when the game freezes stays until play
// resumes and the rest of the time has passed.
engine::Routine InterfaceManager::YldHideAfter(engine::SceneObject* shown, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    shown->SetActive(false);
}

// The panel is found by name, so an entry of Panels must be called exactly "Panel Gameover".
// Passing false also unfreezes the game through HidePanels, then brings the HUD groups and the
// gauge strip back.
void InterfaceManager::InterfaceGameover(bool isGameover) {
    if (isGameover) {
        ShowPanel("Panel Gameover");
        if (AdsScript* ads = AdsScript::ins.Get()) {
            ads->LoadInterstitialAd();
        }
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

void InterfaceManager::PlayerRevive() {
    // The test comes before the count goes down. Starting from 2, the first two calls show the
    // button, leaving 1 and then 0, and the third hides it.
    SetActiveIfSet(buttonPlayerRevive, chanceRevive > 0);
    --chanceRevive;
}

void InterfaceManager::InterfaceCooldownStartGameplay() {
    if (GameManager* game = GameManager::Ins()) {
        game->CooldownStartGameplay(false);
    }
}

void InterfaceManager::PressLoadSceneByIndex(int index) {
    if (SceneLinkManager* link = SceneLinkManager::Ins()) {
        link->LoadIndexScene(index);
    }
}

void InterfaceManager::PressLoadSceneByName(const std::string& name) {
    if (SceneLinkManager* link = SceneLinkManager::Ins()) {
        link->loadNameScene(name);
    }
}

void InterfaceManager::PressLoadNextScene() {
    if (SceneLinkManager* link = SceneLinkManager::Ins()) {
        link->LoadNextScene();
    }
}

void InterfaceManager::PressLoadCurrentScene() {
    if (SceneLinkManager* link = SceneLinkManager::Ins()) {
        link->ReloadScene();
    }
}

void InterfaceManager::PressShowRewardedAds() {
    if (AdsScript* ads = AdsScript::ins.Get()) {
        ads->LoadRewardedAd();
    }
}

void InterfaceManager::PlaySfxInterfaceButton(bool isFoward) {
    if (audioManager) {
        audioManager->PlayOneShotSfxInterface(isFoward ? audioManager->clipSfxUiFoward
                                                       : audioManager->clipSfxUiBackward);
    }
}

// Opens the offer without ShowPanel, so no opening animation plays and the pause panel is not
// refreshed. Other panels are closed before mainPanelUpgrade is shown, so it may itself be listed
// in Panels. Exactly one of the two pages is switched on.
void InterfaceManager::ShowUpgradePanel(bool isFirstPanelShow) {
    engine::Time::timeScale = 0.0f;
    SetActiveIfSet(panelMain, true);
    DeactivatePanels();
    SetActiveIfSet(mainPanelUpgrade, true);
    SetActiveIfSet(panelUpgradeFirst, isFirstPanelShow);
    SetActiveIfSet(panelUpgradeSecond, !isFirstPanelShow);
    TintUpgradeButtons(colorButtonUnselected);
    // Disables the confirm buttons until a skill is tapped, except on a page that has nothing left
    // to raise.
    ButtonNextLevelUpChecker();
    SetInfoUpgradeLevelSkill();
}

void InterfaceManager::TintUpgradeButtons(engine::Rgba color) {
    for (engine::Button* button : upgradeButtonList) {
        if (engine::Graphic* graphic = button ? button->FindTargetGraphic() : nullptr) {
            graphic->color = color;
        }
    }
}

void InterfaceManager::SelectedSkillLevelByIndex(int indexSkillPlayer) {
    indexSkillPlayerToUpgrade = indexSkillPlayer;
    // Clears the earlier choice first, so that one button at most carries the selected tint.
    TintUpgradeButtons(colorButtonUnselected);
    for (engine::Button* confirm : buttonSaveUpSkills) {
        if (confirm) {
            // Both pages' confirm buttons follow the choice, and an index of 0 or below disables
            // them.
            confirm->interactable = indexSkillPlayerToUpgrade > 0;
        }
    }
    // This order follows the skill index and differs from upgradeButtonList: index 2 is
    // buttonUpMaxHp here, while the second entry of that list is buttonUpBulletSpeed. It has to
    // agree with the numbering that SetEnumLevelSkills takes.
    const std::array<engine::Button*, 6> byIndex{buttonUpMoveSpeed, buttonUpMaxHp,       buttonUpBulletSpeed,
                                                 buttonUpFireRate,  buttonUpBulletPower, buttonUpBulletSlot};
    // Checked before the subtraction below, so index 0 (nothing chosen) just leaves every button
    // untinted.
    if (indexSkillPlayer < 1 || indexSkillPlayer > 6) {
        return;
    }
    engine::Button* chosen = byIndex[static_cast<size_t>(indexSkillPlayer - 1)];
    if (engine::Graphic* graphic = chosen ? chosen->FindTargetGraphic() : nullptr) {
        graphic->color = colorButtonSelected;
    }
}

// The skill is handed over before the page is shown, because ShowUpgradePanel reads the levels
// from GameManager to fill the buttons.
void InterfaceManager::SaveUpgradeSkillLevelSelectedbyIndex() {
    ConfirmChosenSkill();
    ShowUpgradePanel(false);
}

// Ends the offer: the chosen skill goes to GameManager before the new wave level is saved, and the
// game is unfrozen last. HidePanels runs even without a GameManager, so the screen cannot stay
// frozen for lack of one.
void InterfaceManager::SaveUpgradeSkillLevelSelectedbyIndexSecondButton() {
    ConfirmChosenSkill();
    if (GameManager* game = GameManager::Ins()) {
        game->SaveNewWaveLevel();
    }
    HidePanels();
}

void InterfaceManager::ConfirmChosenSkill() {
    if (GameManager* game = GameManager::Ins()) {
        // The index can be 0 here, since a page whose skills are all at their last level can be
        // confirmed with nothing chosen.
        game->SetEnumLevelSkills(indexSkillPlayerToUpgrade);
    }
    // Cleared so that confirming the second page cannot apply the first page's choice again.
    indexSkillPlayerToUpgrade = 0;
    ButtonNextLevelUpChecker();
}

// Starts by disabling every confirm button, then enables those of completed pages. Without that
// exception a page whose three skills are at their last level would offer nothing to tap and no
// way on. With no GameManager all of them stay disabled.
void InterfaceManager::ButtonNextLevelUpChecker() {
    for (engine::Button* confirm : buttonSaveUpSkills) {
        if (confirm) {
            confirm->interactable = false;
        }
    }
    const GameManager* game = GameManager::Ins();
    if (!game) {
        return;
    }
    // The three skills of each group must match the buttons placed on that page; moving a button
    // to the other page means moving its test too.
    const bool firstPageComplete = LevelOf(game->playerMoveSpeed) == lastLevel &&
                                   LevelOf(game->playerBulletSpeed) == lastLevel &&
                                   LevelOf(game->playerBulletPower) == lastLevel;
    const bool secondPageComplete = LevelOf(game->playerMaxHP) == lastLevel &&
                                    LevelOf(game->playerFireRate) == lastLevel &&
                                    LevelOf(game->playerBulletSlot) == lastLevel;
    const std::array<bool, 2> complete{firstPageComplete, secondPageComplete};
    // Bounded by both sizes, so a list with fewer than two confirm buttons is not read past its
    // end.
    for (size_t page = 0; page < complete.size() && page < buttonSaveUpSkills.size(); ++page) {
        if (buttonSaveUpSkills[page] && complete[page]) {
            buttonSaveUpSkills[page]->interactable = true;
        }
    }
}

void InterfaceManager::SetInfoUpgradeLevelSkill() {
    if (const GameManager* game = GameManager::Ins()) {
        for (const SkillView& skill : SkillViews(*this, *game)) {
            ShowUpgradeButton(skill);
        }
    }
}

void InterfaceManager::InfoPanelPause() {
    if (const GameManager* game = GameManager::Ins()) {
        for (const SkillView& skill : SkillViews(*this, *game)) {
            ShowPauseSkill(skill);
        }
    }
    // Outside the GameManager test, so the skills tab is selected even when there are no levels to
    // show.
    SwitchPanelInPaused(true);
}

// One flag drives both tabs and both pages in opposite ways, so exactly one side is selected after
// each call.
void InterfaceManager::SwitchPanelInPaused(bool isShowPanelSkills) {
    ColorImageOf(btnSkillsInPaused,
                 isShowPanelSkills ? colorSelectedButtonPause : colorDeselectedButtonPause);
    ColorImageOf(btnPickUpInPaused,
                 isShowPanelSkills ? colorDeselectedButtonPause : colorSelectedButtonPause);
    SetActiveIfSet(panelSkillsInPaused, isShowPanelSkills);
    SetActiveIfSet(panelPickUpInPaused, !isShowPanelSkills);
}

void InterfaceManager::SetUnitiliesDuration(const std::string& utilName, float Duration) {
    // Holds pointers, so Restart acts on the manager's own gauges and not on copies. Names are
    // compared exactly, including case; an unknown one changes no gauge and is logged.
    const std::array<std::pair<const char*, PowerUpGauge*>, 4> gauges{
        {{"auto", &gaugeAuto}, {"circle", &gaugeCircle}, {"drone", &gaugeDrone}, {"shield", &gaugeShield}}};
    for (const auto& [name, gauge] : gauges) {
        if (utilName == name) {
            gauge->Restart(Duration);
            return;
        }
    }
    engine::Log::Error("String Util Wrong!!");
}
