/*
 * Turns window and app events into four away flags, a count of departures and one mute reason.
 * Report sets the flag its event names, then UpdateMute hands Audio the combined state.
 */
#include "engine/app/AppFocus.h"

#include "engine/audio/Audio.h"

namespace engine {

void AppFocus::Report(Event event) {
    const struct {
        Event event;
        bool* away;
        bool isAway;
    } changes[] = {
        {Event::focusLost, &focusLost, true},
        {Event::focusGained, &focusLost, false},
        {Event::windowMinimised, &minimised, true},
        {Event::windowRestored, &minimised, false},
        {Event::windowHidden, &hidden, true},
        {Event::windowShown, &hidden, false},
        {Event::enteringBackground, &inBackground, true},
        {Event::enteredForeground, &inBackground, false},
    };
    // A regain with no loss before it finds its flag already false and changes nothing. Losing
    // focus and then being minimised counts two, since each flag is tracked apart.
    for (const auto& change : changes) {
        // Only a real departure counts, so the repeated events some systems send are one interruption.
        if (change.event == event && *change.away != change.isAway) {
            *change.away = change.isAway;
            interruptions += change.isAway ? 1 : 0;
        }
    }
    UpdateMute();
}

void AppFocus::UpdateMute() {
    Audio::SetMuted(Audio::MuteReason::windowAway, focusLost || IsOutOfSight());
}

void AppFocus::Reset() {
    focusLost = false;
    minimised = false;
    hidden = false;
    inBackground = false;
    interruptions = 0;
    UpdateMute();
}

}  // namespace engine
