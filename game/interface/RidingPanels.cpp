/*
 * Builds the countdown and game-over panels and appends them, with the pause panel between them,
 * to the manager's Panels. Texts and objects that change during play are handed over as pointers,
 * while fixed labels are made and forgotten. Button callbacks hold no logic of their own: they
 * play a sound and pass the press on to the manager.
 */
#include "game/interface/RidingPanels.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/UiBuilder.h"
#include "game/interface/InterfaceManager.h"
#include "game/interface/RidingPausePanel.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 top{0.5f, 1.0f};

// The ring reaches 210 above and below the centre, which leaves 60 to the title and 40 to the
// hint. The number's text starts empty and is left for the manager to fill.
SceneObject& MakeCooldown(UiBuilder& ui, SceneObject& holder, InterfaceManager& interface) {
    SceneObject& panel = ui.HiddenStretch("Panel Cooldown", holder);
    ui.Label(ui.Rect("Cooldown Title", panel, centre, {0.0f, 330.0f}, {900.0f, 120.0f}), "BERSIAP!", 96.0f,
             engine::TextAnchor::MiddleCenter, UiBuilder::saffron);
    SceneObject& ring = ui.Rect("Cooldown Ring", panel, centre, {}, {420.0f, 420.0f});
    ui.Picture(ring, "sprites/ui_countdown_ring.svg");
    interface.cooldownText = &ui.Label(ui.Stretch("Cooldown Text", ring), "", 200.0f);
    ui.Label(ui.Rect("Cooldown Hint", panel, centre, {0.0f, -330.0f}, {900.0f, 160.0f}),
             "Geser jari untuk menyetir, tahan untuk menembak", 46.0f);
    return panel;
}

// Picture and text are children of one badge object, so the single pointer given to the manager
// shows or hides both. The badge's top, at -440, lies 10 under the money text's lower edge.
void MakeNewHighscore(UiBuilder& ui, SceneObject& frame, InterfaceManager& interface) {
    SceneObject& badge = ui.Rect("New Highscore", frame, top, {0.0f, -540.0f}, {700.0f, 200.0f});
    ui.Picture(ui.Rect("Badge", badge, {0.0f, 0.5f}, {110.0f, 0.0f}, {220.0f, 220.0f}),
               "sprites/ui_badge_highscore.svg");
    // The text is centred at 450 and 500 wide, so it ends at 700, exactly the badge's width.
    ui.Label(ui.Rect("Badge Text", badge, {0.0f, 0.5f}, {450.0f, 0.0f}, {500.0f, 160.0f}), "REKOR BARU!",
             62.0f, engine::TextAnchor::MiddleCenter, UiBuilder::coral);
    badge.SetActive(false);
    interface.moneyNewHighscore = &badge;
}

// Everything hangs from the frame's top centre at fixed negative offsets, within a height of 1200.
// Moving or enlarging one row means checking its neighbours by hand.
SceneObject& MakeGameOver(UiBuilder& ui, SceneObject& holder, InterfaceManager& interface) {
    SceneObject& panel = ui.HiddenStretch("Panel Gameover", holder);
    SceneObject& frame =
        ui.PanelFrame("Gameover Frame", panel, {900.0f, 1200.0f}, 0.0f, "PERMAINAN BERAKHIR", 56.0f);
    ui.Label(ui.Rect("Money Title", frame, top, {0.0f, -250.0f}, {760.0f, 70.0f}), "UANG TERKUMPUL", 48.0f,
             engine::TextAnchor::MiddleCenter, UiBuilder::darkSaffron);
    // Sized for the longest total ("Rp.999.99Jt"), on one line whatever it holds.
    interface.textMoneyGameOver =
        &ui.Label(ui.Rect("Money Gameover", frame, top, {0.0f, -360.0f}, {780.0f, 140.0f}), "Rp.0.00", 100.0f,
                  engine::TextAnchor::MiddleCenter, UiBuilder::navy);
    interface.textMoneyGameOver->wordWrap = false;
    MakeNewHighscore(ui, frame, interface);

    const UiBuilder::ButtonStyle revive{"sprites/ui_button_teal.svg", UiBuilder::cream, 60.0f,
                                        "sprites/icon_ad.svg"};
    // Keeps the button's scene object, not the Button component, so that the whole button with its
    // icon and caption can be switched on or off.
    interface.buttonPlayerRevive =
        &ui.SpriteButton("Button Revive", frame, top, {0.0f, -790.0f}, {600.0f, 200.0f}, "HIDUP LAGI", revive,
                         [&interface] {
                             interface.PlaySfxInterfaceButton(true);
                             interface.PressShowRewardedAds();
                         })
             .gameObject();
    const UiBuilder::ButtonStyle restart{"sprites/ui_button.svg", UiBuilder::navy, 52.0f,
                                         "sprites/icon_restart.svg"};
    // Restart and menu share a row: at 195 either side of the centre and 360 wide, they leave a
    // gap of 30.
    ui.SpriteButton("Button Restart", frame, top, {-195.0f, -1010.0f}, {360.0f, 120.0f}, "ULANGI", restart,
                    [&interface] {
                        interface.PlaySfxInterfaceButton(true);
                        interface.PressLoadCurrentScene();
                    });
    const UiBuilder::ButtonStyle menu{"sprites/ui_button_coral.svg", UiBuilder::cream, 52.0f,
                                      "sprites/icon_home.svg"};
    ui.SpriteButton("Button Menu", frame, top, {195.0f, -1010.0f}, {360.0f, 120.0f}, "MENU", menu,
                    [&interface] {
                        // MENU passes false for its sound where the other buttons here pass true,
                        // as the pause panel's MENU does.
                        interface.PlaySfxInterfaceButton(false);
                        interface.PressLoadSceneByIndex(0);
                    });
    return panel;
}

}  // namespace

// The countdown comes first in the list, then pause, then game over; each is made inactive, so
// nothing shows until the manager opens one.
void RidingPanels::Make(UiBuilder& ui, SceneObject& holder, InterfaceManager& interface) {
    interface.Panels.push_back(&MakeCooldown(ui, holder, interface));
    interface.Panels.push_back(&RidingPausePanel::Make(ui, holder, interface));
    interface.Panels.push_back(&MakeGameOver(ui, holder, interface));
}
