#pragma once

#include "engine/core/Component.h"
#include "game/comfort/ComfortSettings.h"

namespace engine {
class Button;
}  // namespace engine

// The comfort rows of the menu's settings panel: screen shake on or off, the dimmer hurt flash on or
// off, the touch stick's size, and the steering (stick or drag). Each tap changes one setting, saves it at
// once and shows the new value on its button (teal for on, coral for off).
class ComfortPanel : public engine::Component {
public:
    // The four buttons, each showing its setting's value on its label (designer inputs).
    engine::Button* buttonScreenShake = nullptr;
    engine::Button* buttonReduceFlash = nullptr;
    engine::Button* buttonStickSize = nullptr;
    engine::Button* buttonSteering = nullptr;

    // Before the first frame: the saved settings on the buttons.
    void Start() override;

    // Buttons: one setting changes and is saved.
    void ToggleScreenShake();
    void ToggleReduceFlash();
    void NextStickSize();
    void NextSteering();

    static constexpr const char* onLabel = "NYALA";
    static constexpr const char* offLabel = "MATI";

private:
    void SaveAndShow();
    void Show() const;

    ComfortSettings current;
};
