/*
 * Builds the developer panel and the button that opens it. Make turns a table of attributes into
 * rows, and MakeRow gives each a readout for DevTools to fill and a slider whose listener calls
 * the matching DevTools setter. Values go from the slider through DevTools to the game and come
 * back in the readout; the slider itself isn't moved when the game changes a value.
 */
#include "game/devtools/RidingDevPanel.h"

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/UiBuilder.h"
#include "game/devtools/DevTools.h"
#include "game/interface/InterfaceManager.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 top{0.5f, 1.0f};
// Step from one row to the next: rows are 110 high, so 10 units stay free between them.
constexpr float rowHeight = 120.0f;

struct Attribute {
    const char* label;
    // Names the DevTools field that receives this row's readout, so one MakeRow can serve every
    // attribute.
    engine::Text* DevTools::*readout;
    float minValue;
    float maxValue;
    float startValue;
    bool wholeNumbers;
    std::function<void(DevTools&, float)> apply;
};

void MakeRow(UiBuilder& ui, SceneObject& frame, DevTools& tools, const Attribute& attribute, float y) {
    SceneObject& row = ui.Rect(attribute.label, frame, top, {0.0f, y}, {840.0f, 110.0f});
    tools.*attribute.readout =
        &ui.Label(ui.Rect("Readout", row, {0.0f, 1.0f}, {420.0f, -18.0f}, {840.0f, 40.0f}), attribute.label,
                  34.0f, engine::TextAnchor::MiddleLeft, UiBuilder::navy);
    engine::Slider& slider =
        ui.Slider("Slider", row, {0.5f, 0.0f}, {0.0f, 40.0f}, 760.0f, attribute.minValue, attribute.maxValue);
    slider.wholeNumbers = attribute.wholeNumbers;
    // Set before the listener is added and without notifying, so building the panel leaves the
    // player's attributes alone.
    slider.SetValueWithoutNotify(attribute.startValue);
    // The knob shows the value: its label is the first text among the slider's children.
    SceneObject& knob = slider.handleRect->gameObject();
    ui.Label(ui.Stretch("Value", knob), "", 26.0f, engine::TextAnchor::MiddleCenter, UiBuilder::navy);
    tools.ChangeValueTxtForSlider(slider);
    // apply is copied because the attribute table is a local of Make and is gone by the time the
    // slider moves; tools and slider are held by reference and must live as long as this listener.
    slider.onValueChanged.push_back([&tools, &slider, apply = attribute.apply](float value) {
        apply(tools, value);
        tools.ChangeValueTxtForSlider(slider);
    });
}

int Whole(float value) {
    return static_cast<int>(value);
}

}  // namespace

void RidingDevPanel::Make(UiBuilder& ui, SceneObject& holder, InterfaceManager& interface) {
    SceneObject& panel = ui.HiddenStretch(panelName, holder);
    interface.Panels.push_back(&panel);
    SceneObject& frame = ui.PanelFrame("Dev Frame", panel, {960.0f, 1280.0f}, 0.0f, "ALAT PENGEMBANG", 60.0f);
    auto& tools = panel.AddComponent<DevTools>();
    // The start values repeat the level1 numbers of the skill levels, with the fire delay in
    // seconds: 50 hundredths become 0.5. The ranges aren't tied to those levels: move speed goes
    // up to 30, while level5 gives 18.
    const Attribute attributes[] = {
        {"Kecepatan Gerak", &DevTools::txtPlayerMoveSpeed, 5.0f, 30.0f, 12.0f, true,
         [](DevTools& t, float v) { t.SetPlayerMoveSpeed(Whole(v)); }},
        {"HP", &DevTools::txtHP, 1.0f, 10.0f, 3.0f, true, [](DevTools& t, float v) { t.SetHP(Whole(v)); }},
        {"Maks HP", &DevTools::txtMaxHP, 1.0f, 10.0f, 3.0f, true,
         [](DevTools& t, float v) { t.SetMaxHP(Whole(v)); }},
        {"Kecepatan Peluru", &DevTools::txtBulletSpeed, 20.0f, 200.0f, 50.0f, true,
         [](DevTools& t, float v) { t.SetBulletSpeed(Whole(v)); }},
        {"Jeda Tembakan", &DevTools::txtBulletSpawnSpeed, 0.05f, 1.0f, 0.5f, false,
         [](DevTools& t, float v) { t.SetBulletSpawnSpeed(v); }},
        {"Kekuatan Peluru", &DevTools::txtBulletPower, 10.0f, 50.0f, 10.0f, true,
         [](DevTools& t, float v) { t.SetBulletPower(Whole(v)); }},
        {"Slot Peluru", &DevTools::txtBulletSlot, 1.0f, 5.0f, 1.0f, true,
         [](DevTools& t, float v) { t.SetBulletSlot(Whole(v)); }},
    };
    // The seventh row lands at -262 - 6 * 120 = -982, above the save button at -1150.
    float y = -262.0f;
    for (const Attribute& attribute : attributes) {
        MakeRow(ui, frame, tools, attribute, y);
        y -= rowHeight;
    }
    ui.SpriteButton("Button Save", frame, top, {0.0f, -1150.0f}, {420.0f, 140.0f}, "SIMPAN",
                    {"sprites/ui_button_teal.svg", UiBuilder::cream, 56.0f}, [&interface, &tools] {
                        interface.PlaySfxInterfaceButton(true);
                        tools.SaveValuePlayerAtt();
                    });
}

// The panel is found by name at the press, so the button holds no reference to it and relies on
// Make using the same panelName.
void RidingDevPanel::MakeButton(UiBuilder& ui, SceneObject& hud, InterfaceManager& interface, Vec2 position) {
    ui.SpriteButton("Button Dev Tools", hud, {1.0f, 1.0f}, position, {100.0f, 100.0f}, "",
                    {"sprites/ui_button_round.svg", UiBuilder::cream, 40.0f, "sprites/icon_settings.svg"},
                    [&interface] {
                        interface.PlaySfxInterfaceButton(true);
                        interface.ShowPanel(panelName);
                    });
}
