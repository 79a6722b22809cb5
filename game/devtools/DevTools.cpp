/*
 * Sets the player's attributes in the running game and shows them in seven texts. Start keeps each
 * text's first content as its label, and LateUpdate then rewrites the texts from that label and
 * the value GameManager holds. The setters write straight to GameManager, so a change reaches the
 * readouts through the next LateUpdate. Without a GameManager neither direction does anything.
 */
#include "game/devtools/DevTools.h"

#include <fmt/format.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/interface/InterfaceManager.h"
#include "game/run/GameManager.h"

namespace {

std::string LabelOf(const engine::Text* text) {
    return text ? text->text : std::string();
}

// The label is passed in because the text's own content is overwritten each time: "HP" and 3 give
// "HP : 3", and reading the label back from the text would give "HP : 3 : 3" next.
template <class Value>
void ShowValue(engine::Text* text, const std::string& label, Value value) {
    if (text) {
        text->text = fmt::format("{} : {}", label, value);
    }
}

// Looks the game up at each call and keeps no pointer; with no game the change is dropped, not
// stored for later.
template <class Change>
void ChangeGame(Change change) {
    if (GameManager* game = GameManager::Ins()) {
        change(*game);
    }
}

}  // namespace

void DevTools::Start() {
    deffPlayerMoveSpeed = LabelOf(txtPlayerMoveSpeed);
    deffHP = LabelOf(txtHP);
    deffMaxHP = LabelOf(txtMaxHP);
    deffBulletSpeed = LabelOf(txtBulletSpeed);
    deffBulletSpawnSpeed = LabelOf(txtBulletSpawnSpeed);
    deffBulletPower = LabelOf(txtBulletPower);
    deffBulletSlot = LabelOf(txtBulletSlot);
}

void DevTools::LateUpdate() {
    const GameManager* game = GameManager::Ins();
    if (!game) {
        return;
    }
    ShowValue(txtPlayerMoveSpeed, deffPlayerMoveSpeed, game->GetValuePlayerSpeed());
    ShowValue(txtHP, deffHP, game->GetValuePlayerHP());
    ShowValue(txtMaxHP, deffMaxHP, game->GetValuePlayerMaxHP());
    ShowValue(txtBulletSpeed, deffBulletSpeed, game->GetValuePlayerBulletSpeed());
    ShowValue(txtBulletSpawnSpeed, deffBulletSpawnSpeed, game->GetValuePlayerBulletSpawnSpeed());
    ShowValue(txtBulletPower, deffBulletPower, game->GetValuePlayerBulletDamage());
    ShowValue(txtBulletSlot, deffBulletSlot, game->GetValuePlayerBulletMulti());
}

void DevTools::SetPlayerMoveSpeed(int value) {
    ChangeGame([value](GameManager& game) { game.SetVAluePlayerSpeed(value); });
}

void DevTools::SetHP(int value) {
    ChangeGame([value](GameManager& game) { game.SetVAluePlayerHP(value); });
}

void DevTools::SetMaxHP(int value) {
    ChangeGame([value](GameManager& game) { game.SetVAluePlayerMaxHP(value); });
}

void DevTools::SetBulletSpeed(int value) {
    ChangeGame([value](GameManager& game) { game.SetValuePlayerBulletSpeed(static_cast<float>(value)); });
}

void DevTools::SetBulletSpawnSpeed(float value) {
    ChangeGame([value](GameManager& game) { game.SetValuePlayerBulletSpawnSpeed(value); });
}

void DevTools::SetBulletPower(int value) {
    ChangeGame([value](GameManager& game) { game.SetValuePlayerBulletDamage(value); });
}

void DevTools::SetBulletSlot(int value) {
    ChangeGame([value](GameManager& game) { game.SetValuePlayerBulletMulti(value); });
}

// Slider changes were applied as they happened, so no value is left to store here.
void DevTools::SaveValuePlayerAtt() {
    if (InterfaceManager* interface = InterfaceManager::Ins()) {
        interface->UpdatePlayerHP();
        interface->HidePanels();
    }
}

// Searches child by child and stops at the first text found, so a text added under an earlier
// child would take the value instead. A value of 12 is shown as "12.0".
void DevTools::ChangeValueTxtForSlider(engine::Slider& slider) {
    for (const engine::SceneObject* child : slider.gameObject().children()) {
        if (engine::Text* text = child->GetComponentInChildren<engine::Text>(true)) {
            text->text = fmt::format("{:.1f}", slider.value());
            return;
        }
    }
}
