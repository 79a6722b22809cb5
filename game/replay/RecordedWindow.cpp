#include "game/replay/RecordedWindow.h"

#include "engine/app/AppFocus.h"

using engine::AppFocus;

void RecordedWindow::Apply(const ReplayFrame& frame) {
    const int before = AppFocus::Interruptions();
    if (frame.focusLost != !AppFocus::HasFocus()) {
        AppFocus::Report(frame.focusLost ? AppFocus::Event::focusLost : AppFocus::Event::focusGained);
    }
    // An interruption over before the frame began (hidden and shown again) leaves only its count.
    while (AppFocus::Interruptions() - before < static_cast<int>(frame.interruptions)) {
        AppFocus::Report(AppFocus::Event::windowHidden);
        AppFocus::Report(AppFocus::Event::windowShown);
    }
}
