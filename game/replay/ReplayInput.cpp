/*
 * Walks the recorded frames by index; once they run out, only the passed-in position survives.
 */
#include "game/replay/ReplayInput.h"

void ReplayInput::ReadFrame(engine::InputFrame& frame) {
    if (next >= frames.size()) {
        current = nullptr;
        frame = engine::InputFrame{false, false, false, frame.position, false};
        return;
    }
    current = &frames[next++];
    frame = current->input;
}
