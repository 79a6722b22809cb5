#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// What happened to the primary pointer and the back key during one frame.
struct InputFrame {
    // The pointer went down during the frame.
    bool pressed = false;
    // The pointer went up during the frame.
    bool released = false;
    // The pointer is down at the end of the frame.
    bool held = false;
    // Screen pixels from the bottom-left corner, y up.
    Vec2 position;
    // The back key (Escape, the phone's back button) was released during the frame.
    bool backReleased = false;
};

// Where input comes from: the SDL event pump, or a script for tests and the autoplay bot.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Fills frame with what happened since the previous call.
    virtual void ReadFrame(InputFrame& frame) = 0;
};

}  // namespace engine
