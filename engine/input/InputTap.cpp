/*
 * Reads the wrapped source, then keeps a copy of the resulting frame.
 */
#include "engine/input/InputTap.h"

namespace engine {

void InputTap::ReadFrame(InputFrame& frame) {
    if (inner) {
        inner->ReadFrame(frame);
    } else {
        frame.held = false;
    }
    last = frame;
}

}  // namespace engine
