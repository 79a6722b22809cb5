#include "engine/input/Input.h"

namespace engine {

InputSource* Input::activeSource = nullptr;
InputFrame Input::current;

void Input::SetSource(InputSource* source) {
    activeSource = source;
}

void Input::BeginFrame() {
    // Only the edges belong to one frame; the position and the held state carry over.
    InputFrame next;
    next.position = current.position;
    next.held = current.held;
    if (activeSource) {
        activeSource->ReadFrame(next);
    } else {
        next.held = false;
    }
    current = next;
}

void Input::Reset() {
    activeSource = nullptr;
    current = InputFrame{};
}

}  // namespace engine
