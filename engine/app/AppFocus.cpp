#include "engine/app/AppFocus.h"

#include "engine/audio/Audio.h"

namespace engine {

void AppFocus::Report(Event event) {
    switch (event) {
        case Event::focusLost:
            SetAway(hasFocus, false);
            break;
        case Event::focusGained:
            hasFocus = true;
            break;
        case Event::windowMinimised:
            SetAway(minimised, true);
            break;
        case Event::windowRestored:
            minimised = false;
            break;
        case Event::windowHidden:
            SetAway(hidden, true);
            break;
        case Event::windowShown:
            hidden = false;
            break;
        case Event::enteringBackground:
            SetAway(inBackground, true);
            break;
        case Event::enteredForeground:
            inBackground = false;
            break;
    }
    UpdateMute();
}

// Counts only a real change, so the repeated events some systems send are one interruption.
void AppFocus::SetAway(bool& state, bool awayValue) {
    if (state != awayValue) {
        state = awayValue;
        ++interruptions;
    }
}

void AppFocus::UpdateMute() {
    Audio::SetMuted(Audio::MuteReason::windowAway, !hasFocus || IsOutOfSight());
}

void AppFocus::Reset() {
    hasFocus = true;
    minimised = false;
    hidden = false;
    inBackground = false;
    interruptions = 0;
    UpdateMute();
}

}  // namespace engine
