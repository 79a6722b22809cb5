#pragma once

#include "engine/input/InputSource.h"

namespace engine {

// Input played by code (tests, the autoplay bot): each call describes what happens before the next
// frame reads it. A press and a release before the same frame make a tap within that frame.
class ScriptedInput : public InputSource {
public:
    // The pointer goes down at a screen position.
    void Press(Vec2 position);
    // The pointer moves (held or not).
    void MoveTo(Vec2 position);
    // The pointer goes up where it is.
    void Release();
    // The back key is pressed and released.
    void PressBack() { backPending = true; }

    bool isHeld() const { return held; }
    Vec2 position() const { return at; }

    void ReadFrame(InputFrame& frame) override;

private:
    Vec2 at;
    bool held = false;
    bool pressPending = false;
    bool releasePending = false;
    bool backPending = false;
};

}  // namespace engine
