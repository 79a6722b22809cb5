#pragma once

#include "engine/core/Vec2.h"
#include "engine/input/InputSource.h"

namespace engine {

// The game's view of input: the primary pointer (the first finger, or the left mouse button) and
// the back key, as they were in the current frame. The frame loop calls BeginFrame once per frame
// before any game code runs, so every component of a frame sees the same answers.
class Input {
public:
    // The primary pointer went down in this frame.
    static bool PrimaryPointerDown() { return current.pressed; }
    // The primary pointer is down in this frame (also in a frame where it went down and up again).
    static bool PrimaryPointerHeld() { return current.held || current.pressed; }
    // The primary pointer went up in this frame.
    static bool PrimaryPointerUp() { return current.released; }
    // Where the primary pointer is or was last, in screen pixels from the bottom-left corner.
    static Vec2 PrimaryPointerPosition() { return current.position; }
    // The back key (Escape, the phone's back button) was released in this frame.
    static bool BackKeyUp() { return current.backReleased; }

    // The source read by BeginFrame; nullptr means no input at all. Not owned.
    static void SetSource(InputSource* source);
    static InputSource* source() { return activeSource; }
    // Reads the source's next frame.
    static void BeginFrame();
    // No source, nothing pressed (a fresh test).
    static void Reset();

private:
    static InputSource* activeSource;
    static InputFrame current;
};

}  // namespace engine
