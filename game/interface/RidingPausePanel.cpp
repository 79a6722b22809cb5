/*
 * Builds the pause panel: one frame holding two tabs, two pages that share the same area, two
 * volume rows and a row of buttons. The manager receives pointers to the tabs, pages, skill
 * pictures and sliders, and the button callbacks call back into it. Everything is placed by fixed
 * offsets from the frame's top, so the sections stay apart only as long as their heights and
 * offsets agree.
 */
#include "game/interface/RidingPausePanel.h"

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/UiBuilder.h"
#include "game/interface/InterfaceManager.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 top{0.5f, 1.0f};
// At a height of 1400, the children's y offsets run from 0 at the top edge to -1400 at the bottom.
constexpr Vec2 frameSize{980.0f, 1400.0f};

// Holds bare pointers, so its texts must live as long as the table; string literals do.
struct PowerUpLine {
    const char* icon;
    const char* name;
    const char* description;
};

// What each pickup does, as the power-up tab tells it.
constexpr std::array<PowerUpLine, 5> powerUpLines{{
    {"sprites/pickup_hp.svg", "Nyawa", "Memulihkan 1 HP, sampai kapasitas maksimal."},
    {"sprites/icon_auto.svg", "Tembak Otomatis", "Senjata menembak terus tanpa perlu menyentuh layar."},
    {"sprites/icon_circle.svg", "Peluru Berputar", "Cincin peluru mengitari motor dan menghantam musuh."},
    {"sprites/icon_drone.svg", "Drone", "Drone di samping motor ikut menembakkan peluru."},
    {"sprites/icon_shield.svg", "Perisai", "Musuh yang menabrak hancur tanpa mengurangi HP."},
}};

// The flag passed to SwitchPanelInPaused tells the tabs apart: true from the skills tab, false
// from the item tab. At 205 either side of the centre and 400 wide, they leave a gap of 10.
void MakeTabs(UiBuilder& ui, SceneObject& frame, InterfaceManager& interface) {
    const UiBuilder::ButtonStyle skills{"sprites/ui_tab.svg", UiBuilder::navy, 38.0f,
                                        "sprites/icon_skills.svg"};
    interface.btnSkillsInPaused = &ui.SpriteButton("Tab Skills", frame, top, {-205.0f, -255.0f},
                                                   {400.0f, 126.0f}, "KEMAMPUAN", skills, [&interface] {
                                                       interface.PlaySfxInterfaceButton(true);
                                                       interface.SwitchPanelInPaused(true);
                                                   });
    const UiBuilder::ButtonStyle pickUps{"sprites/ui_tab.svg", UiBuilder::navy, 38.0f,
                                         "sprites/icon_powerups.svg"};
    interface.btnPickUpInPaused = &ui.SpriteButton("Tab PickUp", frame, top, {205.0f, -255.0f},
                                                   {400.0f, 126.0f}, "ITEM", pickUps, [&interface] {
                                                       interface.PlaySfxInterfaceButton(true);
                                                       interface.SwitchPanelInPaused(false);
                                                   });
}

// A skill picture with its level text under it; answers the picture.
engine::Image* MakeSkillCell(UiBuilder& ui, SceneObject& page, const std::string& name, Vec2 position) {
    // The picture starts without a sprite. Keeping the aspect lets a sprite that is not square fit
    // the 150 by 150 box undistorted.
    SceneObject& picture = ui.Rect(name, page, top, position, {150.0f, 150.0f});
    engine::Image& image = ui.Picture(picture, "");
    image.preserveAspect = true;
    // Anchored to the picture's lower edge: 65 down with half a height of 60 puts the text's top 5
    // below the picture. The answer is the picture alone; the label can be reached from it as its
    // child.
    ui.Label(ui.Rect(name + " Text", picture, {0.5f, 0.0f}, {0.0f, -65.0f}, {272.0f, 120.0f}), "", 29.0f,
             engine::TextAnchor::UpperCenter, UiBuilder::navy);
    return &image;
}

// Six cells in three columns and two rows. A column is 300 wide for labels of 272. A cell of the
// first row ends at -620 (-420 less 75, 5 and 120) and the second row's pictures start at -625, so
// a taller label would run into them.
void MakeSkillsPage(UiBuilder& ui, SceneObject& frame, InterfaceManager& interface) {
    SceneObject& page = ui.Stretch("Panel Skills", frame);
    interface.panelSkillsInPaused = &page;
    constexpr float left = -300.0f;
    constexpr float right = 300.0f;
    constexpr float firstRow = -420.0f;
    constexpr float secondRow = -700.0f;
    interface.imageMoveSpeed = MakeSkillCell(ui, page, "Image Move Speed", {left, firstRow});
    interface.imageBulletSpeed = MakeSkillCell(ui, page, "Image Bullet Speed", {0.0f, firstRow});
    interface.imageBulletPower = MakeSkillCell(ui, page, "Image Bullet Power", {right, firstRow});
    interface.imageMaxHp = MakeSkillCell(ui, page, "Image Max Hp", {left, secondRow});
    interface.imageBulletFireRate = MakeSkillCell(ui, page, "Image Bullet Fire Rate", {0.0f, secondRow});
    interface.imageBulletSlot = MakeSkillCell(ui, page, "Image Bullet Slot", {right, secondRow});
}

// Lays out one row for each entry of powerUpLines, moving y down as it goes, so the table's order
// is the order on screen.
void MakePickUpPage(UiBuilder& ui, SceneObject& frame, InterfaceManager& interface) {
    SceneObject& page = ui.Stretch("Panel PickUp", frame);
    interface.panelPickUpInPaused = &page;
    // The five rows are centred at -385, -497, -609, -721 and -833, and the last ends at -887. A
    // sixth would reach -999 and overlap the music row, which starts at -945.
    float y = -385.0f;
    for (const PowerUpLine& line : powerUpLines) {
        SceneObject& row = ui.Rect(line.name, page, top, {0.0f, y}, {820.0f, 108.0f});
        ui.Picture(ui.Rect("Icon", row, {0.0f, 0.5f}, {50.0f, 0.0f}, {96.0f, 96.0f}), line.icon);
        // Name and description both start at 110, right of the icon's end at 98. The name takes
        // the row's top 48, and the description runs from 46 to 106 down, inside the row's 108.
        ui.Label(ui.Rect("Name", row, {0.0f, 1.0f}, {450.0f, -24.0f}, {680.0f, 48.0f}), line.name, 40.0f,
                 engine::TextAnchor::MiddleLeft, UiBuilder::navy);
        ui.Label(ui.Rect("Description", row, {0.0f, 1.0f}, {450.0f, -76.0f}, {680.0f, 60.0f}),
                 line.description, 28.0f, engine::TextAnchor::UpperLeft, UiBuilder::navy)
            .bold = false;
        y -= 112.0f;
    }
}

// The slider runs from 140 to 780 in a row 820 wide, with values from 0 to 1. No callback is
// attached here; the caller stores the pointer in the manager, which has to read the slider and
// set its starting value.
engine::Slider* MakeVolume(UiBuilder& ui, SceneObject& frame, const std::string& name, const char* icon,
                           float y) {
    SceneObject& row = ui.Rect(name, frame, top, {0.0f, y}, {820.0f, 100.0f});
    ui.Picture(ui.Rect("Icon", row, {0.0f, 0.5f}, {50.0f, 0.0f}, {90.0f, 90.0f}), icon);
    return &ui.Slider("Slider " + name, row, {0.0f, 0.5f}, {460.0f, 0.0f}, 640.0f, 0.0f, 1.0f);
}

// Three buttons 270 wide at steps of 285 leave gaps of 15 and span -420 to 420 of a frame 980
// wide.
void MakeButtons(UiBuilder& ui, SceneObject& frame, InterfaceManager& interface) {
    constexpr Vec2 size{270.0f, 90.0f};
    constexpr float y = -1245.0f;
    ui.SpriteButton("Button Resume", frame, top, {-285.0f, y}, size, "LANJUT",
                    {"sprites/ui_button_teal.svg", UiBuilder::cream, 44.0f}, [&interface] {
                        interface.PlaySfxInterfaceButton(true);
                        // Resuming goes through the manager's cooldown call; the callback itself
                        // neither hides the panel nor restarts play.
                        interface.InterfaceCooldownStartGameplay();
                    });
    ui.SpriteButton("Button Restart", frame, top, {0.0f, y}, size, "ULANGI",
                    {"sprites/ui_button.svg", UiBuilder::navy, 44.0f}, [&interface] {
                        interface.PlaySfxInterfaceButton(true);
                        interface.PressLoadCurrentScene();
                    });
    ui.SpriteButton("Button Menu", frame, top, {285.0f, y}, size, "MENU",
                    {"sprites/ui_button_coral.svg", UiBuilder::cream, 44.0f}, [&interface] {
                        interface.PlaySfxInterfaceButton(false);
                        interface.PressLoadSceneByIndex(0);
                    });
}

}  // namespace

// The panel takes its name from panelName, the constant that the HUD's pause button passes to
// ShowPanel, so a rename has to be made there. The caller must add the answered panel to the
// manager's Panels.
SceneObject& RidingPausePanel::Make(UiBuilder& ui, SceneObject& holder, InterfaceManager& interface) {
    SceneObject& panel = ui.HiddenStretch(panelName, holder);
    SceneObject& frame = ui.PanelFrame("Pause Frame", panel, frameSize, 0.0f, "JEDA");
    MakeTabs(ui, frame, interface);
    MakeSkillsPage(ui, frame, interface);
    MakePickUpPage(ui, frame, interface);
    // The volume rows are 100 high and 100 apart, so they touch at -1045; the lower one ends at
    // -1145, 55 above the buttons.
    interface.sliderBgm = MakeVolume(ui, frame, "Bgm", "sprites/icon_music.svg", -995.0f);
    interface.sliderSfx = MakeVolume(ui, frame, "Sfx", "sprites/icon_sfx.svg", -1095.0f);
    MakeButtons(ui, frame, interface);
    return panel;
}
