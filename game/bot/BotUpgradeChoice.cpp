#include "game/bot/BotUpgradeChoice.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "game/bot/BotRandom.h"
#include "game/bot/BotTap.h"
#include "game/interface/InterfaceManager.h"
#include "game/run/GameManager.h"

using engine::Button;
using engine::SceneObject;

namespace {

bool IsShown(const SceneObject* object) {
    return object && object->activeInHierarchy();
}

// The open page of the offer, or nullptr when the offer is closed or the game is not frozen by it.
const SceneObject* ShownPage(const InterfaceManager& ui) {
    if (!IsShown(ui.mainPanelUpgrade) || engine::Time::timeScale != 0.0f) {
        return nullptr;
    }
    if (IsShown(ui.panelUpgradeFirst)) {
        return ui.panelUpgradeFirst;
    }
    return IsShown(ui.panelUpgradeSecond) ? ui.panelUpgradeSecond : nullptr;
}

}  // namespace

bool BotUpgradeChoice::Step(engine::ScriptedInput& finger, BotRandom& random) {
    const InterfaceManager* ui = InterfaceManager::Ins();
    const SceneObject* open = ui ? ShownPage(*ui) : nullptr;
    if (!open) {
        page = nullptr;
        return false;
    }
    finger.Release();
    std::vector<Button*> buttons;
    open->GetComponentsInChildren<Button>(buttons);
    if (open != page) {
        BeginPage(*open, buttons);
    }
    if (buttons.empty() || ++framesOnPage > patienceFrames) {
        AnswerWithoutButtons(open == ui->panelUpgradeFirst, random);
        page = nullptr;
        return true;
    }
    if (const Button* next = NextTap(buttons, random)) {
        BotTap::Tap(finger, next->gameObject());
    }
    return true;
}

void BotUpgradeChoice::BeginPage(const SceneObject& opened, const std::vector<Button*>& buttons) {
    page = &opened;
    hasChosen = false;
    framesOnPage = 0;
    disabledAtOpen.clear();
    std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(disabledAtOpen),
                 [](const Button* button) { return !button->interactable; });
}

// First any button that can be pressed (a page whose skills are all at their last level offers only
// its confirm button), then the one that has become usable since the page opened.
Button* BotUpgradeChoice::NextTap(const std::vector<Button*>& buttons, BotRandom& random) {
    std::vector<Button*> usable;
    std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(usable),
                 [](const Button* button) { return button->interactable; });
    if (!hasChosen) {
        hasChosen = true;
        return usable.empty() ? nullptr
                              : usable[static_cast<size_t>(random.Below(static_cast<int>(usable.size())))];
    }
    for (Button* button : usable) {
        if (std::find(disabledAtOpen.begin(), disabledAtOpen.end(), button) != disabledAtOpen.end()) {
            return button;
        }
    }
    hasChosen = false;
    return nullptr;
}

// The first page offers move speed, bullet speed and bullet power; the second maximum health, fire
// rate and bullet slots (skill indices of the run controller).
void BotUpgradeChoice::AnswerWithoutButtons(bool isFirstPage, BotRandom& random) {
    GameManager* game = GameManager::Ins();
    InterfaceManager* ui = InterfaceManager::Ins();
    if (!game || !ui) {
        return;
    }
    ++answeredWithoutButtons;
    constexpr std::array<int, 3> firstPage{1, 3, 5};
    constexpr std::array<int, 3> secondPage{2, 4, 6};
    const auto& skills = isFirstPage ? firstPage : secondPage;
    game->SetEnumLevelSkills(skills[static_cast<size_t>(random.Below(static_cast<int>(skills.size())))]);
    if (isFirstPage) {
        ui->ShowUpgradePanel(false);
        return;
    }
    game->SaveNewWaveLevel();
    ui->HidePanels();
}
