#pragma once

#include <vector>

#include "game/replay/SavedValue.h"

// The saved values a ride depends on: the costume and bike (their art sets the bike's size on
// screen), the volumes, the best score and the comfort settings (the screen shake moves the camera
// under the finger, the stick's size sets its reach, the steering how a drag moves the bike). A replay
// carries them, so it plays as the run did whatever the replaying machine has saved. A new saved value the
// riding scene reads belongs in this list too.
class RunSavedValues {
public:
    // The values present in the saved data now.
    static std::vector<SavedValue> Capture();
    // Empties the saved data, then writes the values.
    static void Restore(const std::vector<SavedValue>& values);
};
