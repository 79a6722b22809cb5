/*
 * Shows the comfort settings on four buttons and changes them by tap. The copy in current is what
 * counts: a tap edits it, then SaveAndShow writes it out whole and redraws all the buttons. Start
 * has to load before the first tap, or that tap would save defaults over the other settings.
 */
#include "game/comfort/ComfortPanel.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/savedata/SaveDataManager.h"

namespace {

constexpr const char* onSprite = "sprites/ui_button_teal.svg";
constexpr const char* offSprite = "sprites/ui_button_coral.svg";

// The label and the image are updated independently, so a button that lacks one still gets the
// other. isOn picks only the sprite; the wording comes from the caller.
void ShowOnButton(engine::Button* button, const std::string& label, bool isOn) {
    if (!button) {
        return;
    }
    if (engine::Text* text = button->gameObject().GetComponentInChildren<engine::Text>(true)) {
        text->text = label;
    }
    if (engine::Image* image = button->GetComponent<engine::Image>()) {
        image->sprite = isOn ? onSprite : offSprite;
    }
}

void ShowSwitch(engine::Button* button, bool isOn) {
    ShowOnButton(button, isOn ? ComfortPanel::onLabel : ComfortPanel::offLabel, isOn);
}

}  // namespace

void ComfortPanel::Start() {
    if (const SaveDataManager* saved = SaveDataManager::Ins()) {
        current = ComfortSettings::Load(*saved);
    }
    Show();
}

void ComfortPanel::ToggleScreenShake() {
    current.screenShake = !current.screenShake;
    SaveAndShow();
}

void ComfortPanel::ToggleReduceFlash() {
    current.reduceFlash = !current.reduceFlash;
    SaveAndShow();
}

void ComfortPanel::NextStickSize() {
    current.stickSize = ComfortSettings::NextStickSize(current.stickSize);
    SaveAndShow();
}

void ComfortPanel::NextSteering() {
    current.steering = ComfortSettings::NextSteering(current.steering);
    SaveAndShow();
}

void ComfortPanel::SaveAndShow() {
    // Without save data the change still shows on the buttons, but it lasts only as long as this
    // component.
    if (SaveDataManager* saved = SaveDataManager::Ins()) {
        current.Save(*saved);
    }
    Show();
}

void ComfortPanel::Show() const {
    ShowSwitch(buttonScreenShake, current.screenShake);
    ShowSwitch(buttonReduceFlash, current.reduceFlash);
    // Size and steering have no off state, so their buttons keep the on sprite and only the label
    // changes.
    ShowOnButton(buttonStickSize, ComfortSettings::StickSizeName(current.stickSize), true);
    ShowOnButton(buttonSteering, ComfortSettings::SteeringName(current.steering), true);
}
