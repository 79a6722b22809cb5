/*
 * Looks up the scene objects that the session bot reads and holds them in references, so the name
 * searches for the menu and riding marks run when the controller changes rather than every frame.
 * Refresh has to run before the marks are read: it refills both groups for a new controller, then
 * brings the ad marks in line with the ad platform. A live menu manager empties the riding group,
 * so the two groups are not filled together.
 */
#include "game/bot/SessionMarks.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/devtools/DevTools.h"
#include "game/devtools/RidingDevPanel.h"
#include "game/interface/InterfaceManager.h"
#include "game/leaderboard/MenuRanking.h"
#include "game/menu/CanvasMenuManager.h"
#include "services/ads/AdPlatform.h"
#include "services/ads/AdPlatformError.h"

using engine::Scene;
using engine::SceneObject;

namespace {

// The house ad's pieces, by the names the ad platform gives them.
constexpr std::string_view houseAd = "HouseAd";
constexpr std::string_view houseAdClose = "HouseAdClose";
constexpr std::string_view houseAdCaption = "HouseAdCaption";

// The menu manager wins when both controllers exist, the same order FindRidingMarks uses. Null
// means neither is live, and Refresh then leaves the controller and its marks as they are.
SceneObject* ControllerObject() {
    if (CanvasMenuManager* menu = CanvasMenuManager::Ins()) {
        return &menu->gameObject();
    }
    InterfaceManager* ui = InterfaceManager::Ins();
    return ui ? &ui->gameObject() : nullptr;
}

// A platform error counts as no ad, so Refresh clears adRoot and the bot carries on with the
// screen beneath.
bool IsAdShowing() {
    try {
        return services::ads::AdPlatform::Current().IsShowingFullScreenAd();
    } catch (const services::ads::AdPlatformError&) {
        return false;
    }
}

}  // namespace

void SessionMarks::Refresh(const Scene& scene) {
    SceneObject* live = ControllerObject();
    if (live && live != controller.Get()) {
        controller.Reset(live);
        // Both finders run on every change of controller, because each also resets its own marks
        // to null when the scene is of the other kind.
        FindMenuMarks(scene);
        FindRidingMarks(scene);
    }
    // Without an ad only adRoot is cleared, so ask IsAdOnScreen before using the close button or
    // caption. While an ad is up but its root is not shown yet, the search repeats on each Refresh
    // and stops once the root is found.
    if (!IsAdShowing()) {
        adRoot.Reset(nullptr);
    } else if (!IfShown(adRoot)) {
        FindAdMarks(scene);
    }
}

bool SessionMarks::IsShown(const SceneObject* object) {
    return object && !object->IsDestroyed() && object->activeInHierarchy();
}

SceneObject* SessionMarks::IfShown(const engine::ObjectRef<SceneObject>& mark) {
    SceneObject* object = mark.Get();
    return IsShown(object) ? object : nullptr;
}

// The root's own name is not tested, and hidden objects are returned too, so callers that want to
// tap the result must check IsShown. A child's whole subtree is searched before its next sibling.
SceneObject* SessionMarks::Descendant(const SceneObject& root, std::string_view name) {
    for (SceneObject* child : root.children()) {
        if (child->name == name) {
            return child;
        }
        if (SceneObject* found = Descendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

void SessionMarks::FindMenuMarks(const Scene& scene) {
    const bool isMenu = CanvasMenuManager::Ins() != nullptr;
    playButton.Reset(isMenu ? scene.Find("Button Play") : nullptr);
    rankingButton.Reset(isMenu ? scene.Find("Button Ranking") : nullptr);
    rankingPanel.Reset(isMenu ? scene.Find(MenuRanking::panelName) : nullptr);
}

void SessionMarks::FindRidingMarks(const Scene& scene) {
    const InterfaceManager* ui = CanvasMenuManager::Ins() ? nullptr : InterfaceManager::Ins();
    SceneObject* gameOver = ui ? scene.Find("Panel Gameover") : nullptr;
    gameOverPanel.Reset(gameOver);
    reviveButton.Reset(ui ? ui->buttonPlayerRevive : nullptr);
    // Searched inside the game over panel, so a button of the same name elsewhere in the scene
    // cannot be picked.
    menuButton.Reset(gameOver ? Descendant(*gameOver, "Button Menu") : nullptr);
    devButton.Reset(ui ? scene.Find("Button Dev Tools") : nullptr);
    SceneObject* panel = ui ? scene.Find(RidingDevPanel::panelName) : nullptr;
    devPanel.Reset(panel);
    devSaveButton.Reset(panel ? Descendant(*panel, "Button Save") : nullptr);
    // The health slider sits in the row of the health readout.
    const DevTools* tools = panel ? panel->GetComponent<DevTools>() : nullptr;
    // Each missing link, from the panel to the readout's parent, ends in null and leaves
    // healthSlider empty.
    const SceneObject* row = tools && tools->txtHP ? tools->txtHP->gameObject().parent() : nullptr;
    healthSlider.Reset(row ? row->GetComponentInChildren<engine::Slider>(true) : nullptr);
}

void SessionMarks::FindAdMarks(const Scene& scene) {
    SceneObject* root = scene.Find(houseAd);
    // A hidden root is not kept, so the next Refresh looks again. A filled adRoot also guarantees
    // that root is not null where it is dereferenced below.
    adRoot.Reset(IsShown(root) ? root : nullptr);
    adCloseButton.Reset(adRoot ? Descendant(*root, houseAdClose) : nullptr);
    SceneObject* caption = adRoot ? Descendant(*root, houseAdCaption) : nullptr;
    adCaption.Reset(caption ? caption->GetComponent<engine::Text>() : nullptr);
}
