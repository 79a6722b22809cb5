/*
 * Builds the riding scene's canvas in code and hands the parts that change during play to an
 * InterfaceManager as plain pointers. The manager is created first, because each builder function
 * writes into it or captures it in a button callback. HUD, gauges, banner and hurt picture hang
 * directly from the canvas, while the modal panels go into a holder inside the backdrop, so the
 * backdrop must exist before they are made. The pointers refer to objects of the scene and own
 * nothing.
 */
#include "game/interface/RidingInterface.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/comfort/ComfortManager.h"
#include "game/common/UiBuilder.h"
#include "game/devtools/RidingDevPanel.h"
#include "game/interface/InterfaceManager.h"
#include "game/interface/RidingPanels.h"
#include "game/interface/RidingPausePanel.h"
#include "game/interface/RidingUpgradePanel.h"
#include "game/run/InterruptionPause.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

// Anchors are fractions of the parent with y counted upward, so an offset from a top anchor needs
// a negative y to move down into the screen.
constexpr Vec2 topLeft{0.0f, 1.0f};
constexpr Vec2 topRight{1.0f, 1.0f};
constexpr Vec2 centre{0.5f, 0.5f};
// The HUD's first row: the readouts' plates (the art's 420 x 112 at 0.9) and the pause button.
constexpr float rowY = -100.0f;
// 420 * 0.9 is 378, and 112 * 0.9 is 100.8, rounded to 101.
constexpr Vec2 plateSize{378.0f, 101.0f};
constexpr float iconSize = 120.0f;

// A readout on a plate, its icon overlapping the plate's left end: answers the readout's text.
engine::Text& MakeReadout(UiBuilder& ui, SceneObject& hud, const std::string& name, float iconX,
                          const std::string& icon) {
    // iconX is the plate's left edge, and half the width is added because positions are those of
    // centres. With iconX 80 the centre is at 269 and the plate runs from 80 to 458.
    SceneObject& readout = ui.Rect(name, hud, topLeft, {iconX + plateSize.x * 0.5f, rowY}, plateSize);
    ui.Picture(readout, "sprites/hud_plate.svg");
    SceneObject& iconObject =
        ui.Rect(name + " Icon", readout, {0.0f, 0.5f}, {0.0f, 0.0f}, {iconSize, iconSize});
    ui.Picture(iconObject, icon);
    SceneObject& textObject = ui.Stretch(name + " Text", readout);
    auto& rect = *textObject.GetComponent<engine::UiRect>();
    // Shift and shrink work together to keep the text clear of the icon. The width loses 92 and
    // the centre moves 36 right, so the text starts 82 inside the plate, past the 60 that the icon
    // covers, and stops 10 before the right end.
    rect.anchoredPosition = {iconSize * 0.3f, 0.0f};
    rect.sizeDelta = {-iconSize * 0.6f - 20.0f, 0.0f};
    // Sized for the longest readout ("999.99Jt"), on one line whatever it holds.
    engine::Text& text = ui.Label(textObject, "", 50.0f);
    text.wordWrap = false;
    return text;
}

void MakeHud(UiBuilder& ui, SceneObject& canvas, InterfaceManager& interface) {
    SceneObject& hud = ui.Stretch("HUD", canvas);
    interface.gameplayPlayerHP = &MakeReadout(ui, hud, "Player HP", 80.0f, "sprites/hud_heart.svg");
    // The coin icon reaches 60 left of its plate, to 460, just clear of the heart plate's end at
    // 458; a wider plate needs a new offset here.
    interface.gameplayMoneyTextUI = &MakeReadout(ui, hud, "Money", 520.0f, "sprites/hud_coin.svg");
    interface.playerHudParents.push_back(&hud);

    // The callback outlives this function, but the captured reference names the manager component
    // itself and not a local, so it holds as long as that component does.
    ui.SpriteButton("Button Pause", hud, topRight, {-90.0f, rowY}, {120.0f, 120.0f}, "",
                    {"sprites/hud_pause.svg"}, [&interface] {
                        interface.PlaySfxInterfaceButton(true);
                        interface.ShowPanel(RidingPausePanel::panelName);
                    });
#ifdef JALANAN_DEV_TOOLS
    RidingDevPanel::MakeButton(ui, hud, interface, {-90.0f, rowY - 130.0f});
#endif
}

// What differs between the gauges; their geometry is shared in MakeGauge.
struct GaugeLook {
    const char* name;
    const char* icon;
    engine::Rgba color;
};

// One power-up gauge: icon, frame and the tinted fill whose image the interface shrinks.
engine::Image& MakeGauge(UiBuilder& ui, SceneObject& strip, const GaugeLook& look, Vec2 position) {
    SceneObject& gauge =
        ui.Rect(std::string("Gauge ") + look.name, strip, topLeft, position, {420.0f, 96.0f});
    ui.Picture(ui.Rect("Icon", gauge, {0.0f, 0.5f}, {44.0f, 0.0f}, {88.0f, 88.0f}), look.icon);
    // The frame runs from 100 to 420, the gauge's right edge. The fill below starts 10 further in,
    // at 110, and ends at 406; its centre lies 2 above the middle, from half the frame (32) less
    // the inset (12) less half the fill (18).
    SceneObject& frame = ui.Rect("Frame", gauge, {0.0f, 0.5f}, {100.0f + 160.0f, 0.0f}, {320.0f, 64.0f});
    ui.Picture(frame, "sprites/hud_gauge_frame.svg");
    // The fill sits at (10, 12) inside the frame's art, and is the gauge's child so that hiding its
    // parent hides the whole gauge.
    SceneObject& fill = ui.Rect("Fill", gauge, {0.0f, 0.5f}, {100.0f + 10.0f + 148.0f, 32.0f - 12.0f - 18.0f},
                                {296.0f, 36.0f});
    engine::Image& image = ui.Picture(fill, "sprites/hud_gauge_fill.svg", look.color);
    // The gauge is shrunk through fillAmount, which counts for a filled image; the horizontal
    // method makes it shrink along its length.
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Horizontal;
    return image;
}

// Sets just the fill of each gauge; PowerUpGauge::TakeParent later finds the object to hide from
// the fill's parent. The columns hold gauges 420 wide, at 40 to 460 and 490 to 910, and the rows
// are 100 apart for a height of 96, so a larger gauge needs new positions.
void MakeGauges(UiBuilder& ui, SceneObject& canvas, InterfaceManager& interface) {
    SceneObject& strip = ui.Stretch("Panel Player Utilities", canvas);
    interface.PanelPlayerUtilities = &strip;
    constexpr float left = 250.0f;
    constexpr float right = 700.0f;
    constexpr float firstRow = -220.0f;
    constexpr float secondRow = -320.0f;
    interface.gaugeAuto.fill =
        &MakeGauge(ui, strip, {"Auto", "sprites/hud_gauge_auto.svg", UiBuilder::saffron}, {left, firstRow});
    interface.gaugeCircle.fill = &MakeGauge(
        ui, strip, {"Circle", "sprites/hud_gauge_circle.svg", UiBuilder::violet}, {right, firstRow});
    interface.gaugeDrone.fill =
        &MakeGauge(ui, strip, {"Drone", "sprites/hud_gauge_drone.svg", UiBuilder::leaf}, {left, secondRow});
    interface.gaugeShield.fill = &MakeGauge(
        ui, strip, {"Shield", "sprites/hud_gauge_shield.svg", UiBuilder::teal}, {right, secondRow});
}

// The banner starts hidden with an empty text, and the manager gets both the panel to show and the
// text to fill.
void MakeWaveBanner(UiBuilder& ui, SceneObject& canvas, InterfaceManager& interface) {
    SceneObject& wave = ui.Rect("Panel Wave Level", canvas, centre, {0.0f, 420.0f}, {960.0f, 240.0f});
    ui.Picture(wave, "sprites/ui_wave_banner.svg");
    SceneObject& text = ui.Stretch("Text Wave Level", wave);
    text.GetComponent<engine::UiRect>()->anchoredPosition = {0.0f, 4.0f};
    interface.textWaveLevel = &ui.Label(text, "", 84.0f, engine::TextAnchor::MiddleCenter, UiBuilder::cream);
    wave.SetActive(false);
    interface.panelWaveLevel = &wave;
}

void MakeHurtFlash(UiBuilder& ui, SceneObject& canvas, InterfaceManager& interface) {
    SceneObject& hurt = ui.Stretch("Display Player Hurt", canvas);
    ui.Picture(hurt, "sprites/fx_hurt_vignette.svg");
    interface.displayPlayerHurt = &hurt;
}

// The backdrop of every modal panel; opening a panel fades it in while the panel pops to size.
SceneObject& MakeBackdrop(UiBuilder& ui, SceneObject& canvas, InterfaceManager& interface) {
    SceneObject& backdrop = ui.Stretch("Panel Main", canvas);
    // The backdrop covers the whole canvas and takes touches, so that a press beside a panel does
    // not land on the HUD behind it.
    ui.Picture(backdrop, "sprites/ui_panel_backdrop.svg").raycastTarget = true;
    backdrop.SetActive(false);
    interface.panelMain = &backdrop;

    // The panels sit in a holder of their own so that the opening animation can scale them while
    // the backdrop picture keeps covering the screen.
    SceneObject& holder = ui.Stretch("Panels", backdrop);
    auto& animator = backdrop.AddComponent<engine::Animator>();
    animator.AddState("Open Panel")
        .Over(0.3f, engine::Ease::OutQuad)
        .Alpha(0.0f, 1.0f)
        .Custom([&holder](float t) {
            // Grows from 0.9 to full size: t = 0.5 gives 0.95. It must end at exactly 1 for t = 1,
            // or the panels would stay at the wrong size.
            const float scale = 0.9f + 0.1f * t;
            holder.transform().SetLocalScale({scale, scale, 1.0f});
        });
    interface.panelAnimator = &animator;
    return holder;
}

}  // namespace

// The builder is a local, which is fine because the callbacks made here capture the manager and
// not the builder.
InterfaceManager& RidingInterface::Make(engine::Scene& scene) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& interface = canvas.AddComponent<InterfaceManager>();
    // Uses the same constant as the pause button, so an interruption and a press name the same
    // panel.
    canvas.AddComponent<InterruptionPause>().pausePanelName = RidingPausePanel::panelName;
    canvas.AddComponent<ComfortManager>();
    UiBuilder ui(scene);
    MakeHud(ui, canvas, interface);
    MakeGauges(ui, canvas, interface);
    MakeWaveBanner(ui, canvas, interface);
    MakeHurtFlash(ui, canvas, interface);
    SceneObject& panels = MakeBackdrop(ui, canvas, interface);
    RidingPanels::Make(ui, panels, interface);
    RidingUpgradePanel::Make(ui, panels, interface);
#ifdef JALANAN_DEV_TOOLS
    RidingDevPanel::Make(ui, panels, interface);
#endif
    return interface;
}
