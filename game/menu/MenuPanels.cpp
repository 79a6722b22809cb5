/*
 * Builds the settings, quit and rewarded-ad panels inside a given layer and wires their buttons to
 * the menu. The volume sliders are stored in the menu itself, while the switch buttons go to a
 * ComfortPanel component added to the settings panel. Click handlers keep the menu by reference,
 * so it must outlive the buttons. Each builder returns its panel without adding it to menu.panels,
 * where panels are found by name.
 */
#include "game/menu/MenuPanels.h"

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/comfort/ComfortPanel.h"
#include "game/common/UiBuilder.h"
#include "game/menu/CanvasMenuManager.h"
#include "game/menu/MenuButtons.h"
#include "game/menu/MenuWardrobe.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 bottom{0.5f, 0.0f};
constexpr float sliderWidth = 560.0f;
// The settings panel holds six rows, so it is a little larger than the others (the art's 3 : 4).
constexpr Vec2 settingsSize{960.0f, 1280.0f};
// With positions taken as rectangle centres, the switch at x 240 spans 100 to 380 and its caption
// at -150 spans -380 to 80, so a wider switch eats into a gap of 20.
constexpr Vec2 switchSize{280.0f, 96.0f};

// An icon, a caption and under it the slider, 0..1.
engine::Slider& MakeVolumeRow(UiBuilder& ui, SceneObject& panel, const std::string& caption,
                              const std::string& icon, float height) {
    // Caption and slider share x 40 and sliderWidth so that their left edges meet at -240, 20
    // clear of the icon, which ends at -260.
    ui.Picture(ui.Rect(caption + " Icon", panel, centre, {-320.0f, height - 40.0f}, {120.0f, 120.0f}), icon);
    ui.Label(ui.Rect(caption, panel, centre, {40.0f, height + 30.0f}, {sliderWidth, 70.0f}), caption, 50.0f,
             engine::TextAnchor::MiddleLeft, UiBuilder::navy);
    return ui.Slider("Slider " + caption, panel, centre, {40.0f, height - 50.0f}, sliderWidth, 0.0f, 1.0f);
}

// A caption from the volume icons' left edge, and at the right the button that shows and changes
// the setting's value.
engine::Button& MakeSwitchRow(UiBuilder& ui, SceneObject& panel, const std::string& caption, float height,
                              CanvasMenuManager& menu, std::function<void()> change) {
    ui.Label(ui.Rect(caption, panel, centre, {-150.0f, height}, {460.0f, 80.0f}), caption, 44.0f,
             engine::TextAnchor::MiddleLeft, UiBuilder::navy);
    static const UiBuilder::ButtonStyle style{"sprites/ui_button_teal.svg", UiBuilder::cream, 44.0f};
    // The change is moved into the handler because it runs at a click, after this call has
    // returned.
    return ui.SpriteButton("Button " + caption, panel, centre, {240.0f, height}, switchSize,
                           ComfortPanel::onLabel, style, [&menu, change = std::move(change)] {
                               menu.PlaySfxInterfaceButton(true);
                               change();
                           });
}

// The rows step down by 110. Each handler refers to the component itself, which must live as long
// as the buttons.
void MakeComfortRows(UiBuilder& ui, SceneObject& panel, CanvasMenuManager& menu) {
    auto& comfort = panel.AddComponent<ComfortPanel>();
    comfort.buttonScreenShake =
        &MakeSwitchRow(ui, panel, "GETARAN LAYAR", -50.0f, menu, [&comfort] { comfort.ToggleScreenShake(); });
    comfort.buttonReduceFlash = &MakeSwitchRow(ui, panel, "KURANGI KILATAN", -160.0f, menu,
                                               [&comfort] { comfort.ToggleReduceFlash(); });
    comfort.buttonStickSize =
        &MakeSwitchRow(ui, panel, "UKURAN STIK", -270.0f, menu, [&comfort] { comfort.NextStickSize(); });
    comfort.buttonSteering =
        &MakeSwitchRow(ui, panel, "KONTROL", -380.0f, menu, [&comfort] { comfort.NextSteering(); });
}

engine::Text& MakeMessage(UiBuilder& ui, SceneObject& panel, const std::string& text, float height) {
    return ui.Label(ui.Rect("Message", panel, centre, {0.0f, height}, {720.0f, 220.0f}), text, 52.0f,
                    engine::TextAnchor::MiddleCenter, UiBuilder::navy);
}

}  // namespace

SceneObject& MenuPanels::MakeSettings(UiBuilder& ui, SceneObject& layer, CanvasMenuManager& menu) {
    SceneObject& panel = ui.PanelFrame(settingsName, layer, settingsSize, 0.0f, "PENGATURAN");
    // The menu's Start restores the saved volumes into these sliders, so both must be set before
    // it runs.
    menu.sliderBgm = &MakeVolumeRow(ui, panel, "MUSIK", "sprites/icon_music.svg", 330.0f);
    menu.sliderSfx = &MakeVolumeRow(ui, panel, "EFEK SUARA", "sprites/icon_sfx.svg", 110.0f);
    MakeComfortRows(ui, panel, menu);
    // Measured from the bottom of the 1280 high panel, this button's top is at 130 + 73 = 203 and
    // the lowest switch ends at 640 - 380 - 48 = 212, which leaves 9 between them.
    MenuButtons::Back(ui, panel, 130.0f, menu);
    return panel;
}

SceneObject& MenuPanels::MakeExit(UiBuilder& ui, SceneObject& layer, CanvasMenuManager& menu) {
    SceneObject& panel =
        ui.PanelFrame(std::string(CanvasMenuManager::panelExit), layer, {900.0f, 1200.0f}, 0.0f, "KELUAR");
    ui.Picture(ui.Rect("Icon", panel, centre, {0.0f, 200.0f}, {200.0f, 200.0f}), "sprites/icon_exit.svg");
    MakeMessage(ui, panel, "Yakin ingin berhenti bermain?", -40.0f);
    ui.SpriteButton("Button Yes", panel, bottom, {-190.0f, 160.0f}, MenuButtons::smallSize, "YA",
                    MenuButtons::Coral(), [&menu] { menu.PressExitGame(); });
    // The empty name asks for no panel, so only the previous layer comes back.
    ui.SpriteButton("Button No", panel, bottom, {190.0f, 160.0f}, MenuButtons::smallSize, "TIDAK",
                    MenuButtons::Teal(), [&menu] { menu.OpenCanvasBackward(""); });
    return panel;
}

SceneObject& MenuPanels::MakeWatchAds(UiBuilder& ui, SceneObject& layer, CanvasMenuManager& menu) {
    ui.Picture(ui.Stretch("Backdrop", layer), "sprites/ui_panel_backdrop.svg");
    SceneObject& panel = ui.PanelFrame(std::string(CanvasMenuManager::panelWatchAds), layer,
                                       {900.0f, 1200.0f}, 0.0f, "BUKA ITEM");
    ui.Picture(ui.Rect("Icon", panel, centre, {0.0f, 230.0f}, {220.0f, 220.0f}), "sprites/icon_ad.svg");
    MakeMessage(ui, panel, "Tonton iklan sampai selesai untuk membuka item ini!", -20.0f);
    // The handler carries no item number: LockItems puts it in the menu before opening this panel.
    ui.SpriteButton("Button Watch", panel, centre, {0.0f, -230.0f}, MenuButtons::standardSize, "TONTON",
                    MenuButtons::Teal(), [&menu] { menu.PressShowRewardedAds(); });
    // Naming the wardrobe shows it again one layer back, which the default empty name would not.
    MenuButtons::Back(ui, panel, 130.0f, menu, MenuWardrobe::panelName);
    return panel;
}
