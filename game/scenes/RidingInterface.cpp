/*
 * Builds the riding scene's canvas in code and fills an InterfaceManager with pointers to the
 * parts of it. Make puts the manager on the canvas, then hands both to four builders, which create
 * objects under the canvas and store their addresses in the manager's fields. Small helpers give
 * those objects their UiRect, either anchored with a fixed size or stretched over the parent.
 * Panels meant for later start inactive, and nothing here decides when they appear.
 */
#include "game/scenes/RidingInterface.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/managers/InterfaceManager.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

// The anchor is a fraction of the parent's area and position is the offset from it, with y upward:
// {0, 1} and {200, -80} land 200 to the right of the parent's top-left corner and 80 below it.
SceneObject& MakeRect(engine::Scene& scene, const std::string& name, SceneObject& parent, Vec2 anchor,
                      Vec2 position, Vec2 size) {
    SceneObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.SetAnchor(anchor);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

SceneObject& MakeFullScreen(engine::Scene& scene, const std::string& name, SceneObject& parent) {
    SceneObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<engine::UiRect>().StretchToParent();
    return object;
}

// Labels stay out of pointer hit tests, so text lying over a control does not take its touches.
// The string is left alone; callers with a fixed caption set it on the returned reference.
engine::Text& AddText(SceneObject& object, float fontSize, engine::TextAnchor alignment) {
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.bold = true;
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

void MakeHud(engine::Scene& scene, SceneObject& canvas, InterfaceManager& interface) {
    SceneObject& hud = MakeFullScreen(scene, "HUD", canvas);
    SceneObject& health = MakeRect(scene, "Player HP", hud, {0.0f, 1.0f}, {200.0f, -80.0f}, {320.0f, 90.0f});
    interface.gameplayPlayerHP = &AddText(health, 64.0f, engine::TextAnchor::MiddleLeft);
    // Only the HUD root goes into the list. The utilities panel below is its sibling under the
    // canvas, so switching the HUD off does not reach it through the hierarchy.
    interface.playerHudParents.push_back(&hud);
    interface.PanelPlayerUtilities =
        &MakeRect(scene, "Panel Player Utilities", canvas, {0.5f, 0.0f}, {0.0f, 140.0f}, {900.0f, 120.0f});
}

SceneObject& MakePanel(engine::Scene& scene, SceneObject& parent, const std::string& name) {
    SceneObject& panel = MakeFullScreen(scene, name, parent);
    panel.SetActive(false);
    return panel;
}

void MakePanels(engine::Scene& scene, SceneObject& canvas, InterfaceManager& interface) {
    SceneObject& backdrop = MakeFullScreen(scene, "Panel Main", canvas);
    backdrop.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.55f};
    backdrop.SetActive(false);
    interface.panelMain = &backdrop;

    SceneObject& cooldown = MakePanel(scene, canvas, "Panel Cooldown");
    SceneObject& count = MakeRect(scene, "Cooldown Text", cooldown, {0.5f, 0.5f}, {}, {800.0f, 300.0f});
    interface.cooldownText = &AddText(count, 220.0f, engine::TextAnchor::MiddleCenter);

    SceneObject& gameOver = MakePanel(scene, canvas, "Panel Gameover");
    SceneObject& title =
        MakeRect(scene, "Gameover Title", gameOver, {0.5f, 0.5f}, {0.0f, 300.0f}, {900.0f, 160.0f});
    AddText(title, 110.0f, engine::TextAnchor::MiddleCenter).text = "GAME OVER";
    SceneObject& badge =
        MakeRect(scene, "New Highscore", gameOver, {0.5f, 0.5f}, {0.0f, 120.0f}, {700.0f, 100.0f});
    AddText(badge, 64.0f, engine::TextAnchor::MiddleCenter).color = {1.0f, 0.85f, 0.2f, 1.0f};
    badge.GetComponent<engine::Text>()->text = "SKOR TERTINGGI BARU!";
    // The badge has its own switch: activating the game over panel alone leaves it hidden, and it
    // must be turned on separately through moneyNewHighscore.
    badge.SetActive(false);
    interface.moneyNewHighscore = &badge;
    interface.buttonPlayerRevive =
        &MakeRect(scene, "Button Revive", gameOver, {0.5f, 0.5f}, {0.0f, -200.0f}, {520.0f, 150.0f});
    // Assigns the whole list, cooldown at index 0 and game over at index 1. The backdrop and the
    // upgrade panel are not in it and are reached through their own fields.
    interface.Panels = {&cooldown, &gameOver};
}

void MakeUpgradePanel(engine::Scene& scene, SceneObject& canvas, InterfaceManager& interface) {
    SceneObject& upgrade = MakePanel(scene, canvas, "Panel Upgrade");
    interface.mainPanelUpgrade = &upgrade;
    interface.panelUpgradeFirst = &MakeFullScreen(scene, "Panel Upgrade First", upgrade);
    interface.panelUpgradeSecond = &MakeFullScreen(scene, "Panel Upgrade Second", upgrade);
}

void MakeOverlays(engine::Scene& scene, SceneObject& canvas, InterfaceManager& interface) {
    SceneObject& wave =
        MakeRect(scene, "Panel Wave Level", canvas, {0.5f, 0.5f}, {0.0f, 400.0f}, {900.0f, 200.0f});
    interface.textWaveLevel = &AddText(wave, 120.0f, engine::TextAnchor::MiddleCenter);
    wave.SetActive(false);
    interface.panelWaveLevel = &wave;

    SceneObject& hurt = MakeFullScreen(scene, "Display Player Hurt", canvas);
    auto& flash = hurt.AddComponent<engine::Image>();
    flash.sprite = "sprites/fx_hurt_vignette.svg";
    flash.raycastTarget = false;
    interface.displayPlayerHurt = &hurt;
}

}  // namespace

InterfaceManager& RidingInterface::Make(engine::Scene& scene) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // The manager exists before the objects it points to, so its pointers are complete only after
    // the four calls below.
    auto& interface = canvas.AddComponent<InterfaceManager>();
    MakeHud(scene, canvas, interface);
    MakeOverlays(scene, canvas, interface);
    MakePanels(scene, canvas, interface);
    MakeUpgradePanel(scene, canvas, interface);
    return interface;
}
