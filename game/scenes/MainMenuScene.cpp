/*
 * Builds the menu scene in code: camera, save data, sound, scene-change objects, the menu canvas
 * and the ads. The canvas helpers share one CanvasMenuManager: they fill its text pointers, layer
 * list and panel list, and the buttons they make keep a reference to it for later clicks. The
 * manager therefore has to exist before any layer is built. The layers are registered in the order
 * main menu, panels, watch ads, and only the first starts in view.
 */
#include "game/scenes/MainMenuScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/AdObjects.h"
#include "game/audio/SceneAudio.h"
#include "game/common/UiBuilder.h"
#include "game/leaderboard/MenuRanking.h"
#include "game/menu/CanvasMenuManager.h"
#include "game/menu/MenuPanels.h"
#include "game/menu/MenuWardrobe.h"
#include "game/savedata/SaveDataManager.h"
#include "game/sceneflow/SceneFlow.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 chipSize{480.0f, 112.0f};
constexpr Vec2 chipIconSize{84.0f, 84.0f};
constexpr Vec2 roundButtonSize{170.0f, 170.0f};

void MakeCamera(engine::Scene& scene) {
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<engine::Camera>().backgroundColor = UiBuilder::navy;
}

// A plate in a top corner with an icon at its left.
SceneObject& MakeChip(UiBuilder& ui, SceneObject& layer, const std::string& name, Vec2 anchor, Vec2 position,
                      const std::string& icon) {
    SceneObject& chip = ui.Rect(name, layer, anchor, position, chipSize);
    ui.Picture(chip, "sprites/hud_plate.svg");
    // Positions run from the anchor to the rect's centre: an 84 wide icon centred at 62 covers 20
    // to 104 of the plate.
    ui.Picture(ui.Rect(name + " Icon", chip, {0.0f, 0.5f}, {62.0f, 0.0f}, chipIconSize), icon);
    return chip;
}

// One line of a chip, right of its icon.
engine::Text& ChipText(UiBuilder& ui, SceneObject& chip, const std::string& name, float height,
                       float fontSize, engine::Rgba color) {
    // 350 wide around 290, the line covers 115 to 465, clear of the icon that ends at 104 and
    // inside the 480 wide plate.
    SceneObject& line = ui.Rect(name, chip, {0.0f, 0.5f}, {290.0f, height}, {350.0f, 60.0f});
    engine::Text& text = ui.Label(line, "", fontSize, engine::TextAnchor::MiddleLeft, color);
    // A long name stays on its own line; wrapped, it would leave the 60 high rect and could run
    // into a neighbouring line.
    text.wordWrap = false;
    return text;
}

void MakePlayerChips(UiBuilder& ui, SceneObject& layer, CanvasMenuManager& menu) {
    SceneObject& user =
        MakeChip(ui, layer, "Player Name", {0.0f, 1.0f}, {265.0f, -100.0f}, "sprites/icon_user.svg");
    menu.textUserId = &ChipText(ui, user, "Text User Id", 0.0f, 32.0f, UiBuilder::cream);
    // The name goes to the leaderboard and is compared with its rows as typed.
    menu.textUserId->richText = false;
    SceneObject& best =
        MakeChip(ui, layer, "Best Score", {1.0f, 1.0f}, {-265.0f, -100.0f}, "sprites/hud_coin.svg");
    ChipText(ui, best, "Best Score Caption", 20.0f, 26.0f, UiBuilder::saffron).text = "SKOR TERBAIK";
    // Only the texts that change are handed to the manager. The caption above is written once and
    // needs no pointer.
    menu.textUserScore = &ChipText(ui, best, "Text User Score", -18.0f, 40.0f, UiBuilder::cream);
}

void MakePlayButton(UiBuilder& ui, SceneObject& layer, CanvasMenuManager& menu) {
    ui.SpriteButton("Button Play", layer, centre, {0.0f, -40.0f}, {380.0f, 380.0f}, "",
                    UiBuilder::ButtonStyle("sprites/ui_play_button.svg"), [&menu] {
                        // The manager sits on the object above all the layers, so the captured
                        // reference lasts as long as the button does.
                        menu.PlaySfxInterfaceButton(true);
                        menu.PressLoadNextScene();
                    });
    // A navy copy a little down and to the right lifts the caption off the road.
    ui.Label(ui.Rect("Play Caption Shadow", layer, centre, {6.0f, -306.0f}, {600.0f, 130.0f}), "MAIN", 110.0f,
             engine::TextAnchor::MiddleCenter, UiBuilder::navy);
    // Made after the shadow so that it lies on top. Both labels need the same text and font size,
    // or the shadow no longer fits the caption.
    ui.Label(ui.Rect("Play Caption", layer, centre, {0.0f, -300.0f}, {600.0f, 130.0f}), "MAIN", 110.0f);
}

// A round button with an icon on its face and its caption under it.
void MakeRoundButton(UiBuilder& ui, SceneObject& layer, const std::string& name, float x,
                     const std::string& icon, const std::string& caption, std::function<void()> onClick) {
    engine::Button& button =
        ui.SpriteButton(name, layer, {0.5f, 0.0f}, {x, 400.0f}, roundButtonSize, "",
                        UiBuilder::ButtonStyle("sprites/ui_button_round.svg"), std::move(onClick));
    // Icon and caption hang on the button's own object, so they follow it when x changes.
    SceneObject& face = button.gameObject();
    ui.Picture(ui.Rect(name + " Icon", face, centre, {0.0f, 4.0f}, {100.0f, 100.0f}), icon);
    // The face reaches 85 below its centre and the caption covers 95 to 155 below, which leaves a
    // gap of 10 between them.
    ui.Label(ui.Rect(name + " Caption", face, centre, {0.0f, -125.0f}, {250.0f, 60.0f}), caption, 30.0f);
}

void MakeMenuButtons(UiBuilder& ui, SceneObject& layer, CanvasMenuManager& menu) {
    // The bar stands clear of the banner strip along the screen's bottom edge.
    ui.Picture(ui.Rect("Menu Bar", layer, {0.5f, 0.0f}, {0.0f, 360.0f}, {1020.0f, 330.0f}),
               "sprites/hud_plate.svg");
    const struct {
        const char* name;
        const char* icon;
        const char* caption;
        // An owned string, unlike the literals beside it; each click handler copies it, since this
        // table is gone by the time a button is pressed.
        std::string panel;
    } entries[] = {
        {"Button Wardrobe", "sprites/icon_bike.svg", "GARASI", MenuWardrobe::panelName},
        {"Button Ranking", "sprites/icon_trophy.svg", "PERINGKAT", MenuRanking::panelName},
        {"Button Settings", "sprites/icon_settings.svg", "PENGATURAN", MenuPanels::settingsName},
        {"Button Exit", "sprites/icon_exit.svg", "KELUAR", std::string(CanvasMenuManager::panelExit)},
    };
    // Four buttons 250 apart stand centred on the bar, at -375, -125, 125 and 375. The captions
    // are 250 wide too, so they just meet; a fifth button needs a new start and a smaller step.
    float x = -375.0f;
    for (const auto& entry : entries) {
        // The ranking shows the board as it is now, fetched again at each opening.
        MakeRoundButton(ui, layer, entry.name, x, entry.icon, entry.caption, [&menu, panel = entry.panel] {
            menu.OpenCanvasFoward(panel);
            // The other panels open without a fetch, as only the ranking shows data from the
            // leaderboard.
            if (panel == MenuRanking::panelName) {
                menu.RefreshLeaderboard();
            }
        });
        x += 250.0f;
    }
}

SceneObject& MakeMainLayer(UiBuilder& ui, SceneObject& layers, CanvasMenuManager& menu) {
    SceneObject& layer = ui.Stretch("Layer Main Menu", layers);
    // Made first, so that the chips, logo and buttons added after it are drawn over it.
    ui.Picture(ui.Stretch("Background", layer), "sprites/menu_background.svg");
    MakePlayerChips(ui, layer, menu);
    ui.Picture(ui.Rect("Logo", layer, {0.5f, 1.0f}, {0.0f, -430.0f}, {960.0f, 360.0f}),
               "sprites/menu_logo.svg");
    MakePlayButton(ui, layer, menu);
    MakeMenuButtons(ui, layer, menu);
    return layer;
}

// Starts hidden, unlike the main layer, and returns the layer so the caller can add panels over
// the background.
SceneObject& MakeInnerLayer(UiBuilder& ui, SceneObject& layers, const std::string& name) {
    SceneObject& layer = ui.HiddenStretch(name, layers);
    ui.Picture(ui.Stretch("Background", layer), "sprites/menu_background_batik.svg");
    return layer;
}

void MakePanelsLayer(UiBuilder& ui, SceneObject& layers, CanvasMenuManager& menu) {
    SceneObject& layer = MakeInnerLayer(ui, layers, "Layer Panels");
    menu.layerCanvas.push_back(&layer);
    // The panel list runs on across layers: wardrobe 0, ranking 1, settings 2 and exit 3 are added
    // here, then MakeWatchAdsLayer adds 4. Moving a line changes these positions.
    menu.panels.push_back(&MenuWardrobe::Make(ui, layer, menu));
    menu.panels.push_back(&MenuRanking::Make(ui, layer, menu));
    menu.panels.push_back(&MenuPanels::MakeSettings(ui, layer, menu));
    menu.panels.push_back(&MenuPanels::MakeExit(ui, layer, menu));
}

void MakeWatchAdsLayer(UiBuilder& ui, SceneObject& layers, CanvasMenuManager& menu) {
    SceneObject& layer = MakeInnerLayer(ui, layers, "Layer Watch Ads");
    // This becomes layer 2, after the main menu at 0 and the shared panels layer at 1, so it must
    // be built last.
    menu.layerCanvas.push_back(&layer);
    menu.panels.push_back(&MenuPanels::MakeWatchAds(ui, layer, menu));
}

// Each switch of layer settles in from a slight zoom.
void AddPanelSwitch(SceneObject& layers) {
    // The animation sits on the parent of the layers, so one state serves every switch: over 0.3
    // seconds the scale goes from 1.06 to 1 and the alpha from 0.3 to 1.
    layers.AddComponent<engine::Animator>()
        .AddState(std::string(CanvasMenuManager::openPanelState))
        .Over(0.3f, engine::Ease::OutQuad)
        .Scale({1.06f, 1.06f, 1.0f}, {1.0f, 1.0f, 1.0f})
        .Alpha(0.3f, 1.0f);
}

void MakeMenuCanvas(engine::Scene& scene) {
    UiBuilder ui(scene);
    SceneObject& canvas = scene.CreateObject("Canvas Menu");
    canvas.AddComponent<engine::Canvas>();
    SceneObject& layers = ui.Stretch("Menu Layers", canvas);
    AddPanelSwitch(layers);
    // Added before any layer, because the layer builders write into the manager and bind their
    // buttons to it.
    auto& menu = layers.AddComponent<CanvasMenuManager>();
    // Building the main layer also sets the manager's two text pointers, through MakePlayerChips.
    menu.layerCanvas.push_back(&MakeMainLayer(ui, layers, menu));
    MakePanelsLayer(ui, layers, menu);
    MakeWatchAdsLayer(ui, layers, menu);
}

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
    // Every object of the scene is created between this call and EndBuild(), so additions belong
    // inside the pair.
    scene.BeginBuild();
    MakeCamera(scene);
    scene.CreateObject("SaveDataManager").AddComponent<SaveDataManager>();
    SceneAudio::Make(scene);
    SceneFlow::Make(scene);
    MakeMenuCanvas(scene);
    // The menu shows the banner strip at its bottom; its rewarded ad's reward is the unlock of the
    // item the player asked for.
    AdsSceneValues ads;
    ads.isBannerLoadOnStart = true;
    AddAdObjects(scene, ads, [] {
        // The manager is looked up when the reward arrives instead of being captured, since the
        // menu may be gone by then; in that case nothing is unlocked.
        if (CanvasMenuManager* menu = CanvasMenuManager::Ins()) {
            menu->UnlockItemsByIndex();
        }
    });
    scene.EndBuild();
}
