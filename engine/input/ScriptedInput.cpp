/*
 * Collects scripted pointer and key calls into flags that the next ReadFrame hands over and
 * clears.
 */
#include "engine/input/ScriptedInput.h"

namespace engine {

void ScriptedInput::Press(Vec2 position) {
    at = position;
    // Pressing again while held only moves the pointer, so no second press is reported.
    if (!held) {
        held = true;
        pressPending = true;
    }
}

void ScriptedInput::MoveTo(Vec2 position) {
    at = position;
}

void ScriptedInput::Release() {
    if (held) {
        held = false;
        releasePending = true;
    }
}

void ScriptedInput::ReadFrame(InputFrame& frame) {
    frame.pressed = pressPending;
    frame.released = releasePending;
    frame.held = held;
    frame.position = at;
    frame.backReleased = backPending;
    pressPending = false;
    releasePending = false;
    backPending = false;
}

}  // namespace engine
