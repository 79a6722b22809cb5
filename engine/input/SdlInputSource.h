#pragma once

#include <cstdint>

#include "engine/input/InputSource.h"

union SDL_Event;

namespace engine {

// Turns SDL events into primary-pointer and back-key frames. The primary pointer is the first finger
// that touches while nothing else is down, or the left mouse button; SDL's mouse events made up from
// touches are ignored so a touch counts once. Positions are mapped from the window to the frame.
class SdlInputSource : public InputSource {
public:
    // Where the frame is shown on the window, in window coordinates, and the frame's size in pixels.
    struct WindowMapping {
        float left = 0.0f;
        float top = 0.0f;
        float width = 1.0f;
        float height = 1.0f;
        float windowWidth = 1.0f;
        float windowHeight = 1.0f;
        float frameWidth = 1.0f;
        float frameHeight = 1.0f;
    };

    void SetMapping(const WindowMapping& mapping) { map = mapping; }
    // Takes in one event from the pump; events other than pointer and key ones are ignored.
    void HandleEvent(const SDL_Event& event);
    void ReadFrame(InputFrame& frame) override;

    // A window position as a screen position (frame pixels, bottom-left origin).
    Vec2 ToScreen(float windowX, float windowY) const;

private:
    enum class Holder { None, Mouse, Finger };

    void Down(Holder by, Vec2 position);
    void Up(Vec2 position);

    WindowMapping map;
    Holder holder = Holder::None;
    std::int64_t finger = 0;
    InputFrame pending;
};

}  // namespace engine
