/*
 * Folds SDL events into one pending frame, which ReadFrame hands out. HandleEvent lets a single
 * holder, the mouse or one finger, own the pointer from Down to Up and drops what the others do
 * meanwhile. Positions go through ToScreen as each event arrives, so the mapping has to be set
 * before the events it applies to.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

namespace engine {

Vec2 SdlInputSource::ToScreen(float windowX, float windowY) const {
    // With left 100, width 800 and frameWidth 400, windowX 300 becomes 200 / 800 * 400 = 100.
    // Width and height must not be zero.
    const float x = (windowX - map.left) / map.width * map.frameWidth;
    const float yFromTop = (windowY - map.top) / map.height * map.frameHeight;
    return {x, map.frameHeight - yFromTop};
}

void SdlInputSource::Down(Holder by, Vec2 position) {
    holder = by;
    pending.position = position;
    pending.pressed = true;
    pending.held = true;
}

void SdlInputSource::Up(Vec2 position) {
    holder = Holder::None;
    pending.position = position;
    pending.released = true;
    pending.held = false;
}

void SdlInputSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                holder == Holder::None) {
                Down(Holder::Mouse,
                     ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                holder == Holder::Mouse) {
                Up(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            // An unheld mouse still moves the pointer, but it cannot drag one that a finger holds.
            if (event.motion.which != SDL_TOUCH_MOUSEID && holder != Holder::Finger) {
                pending.position =
                    ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            }
            break;
        case SDL_FINGERDOWN:
            if (holder == Holder::None) {
                finger = event.tfinger.fingerId;
                // SDL gives touch positions as fractions of the window, so they are scaled to
                // window units first.
                Down(Holder::Finger,
                     ToScreen(event.tfinger.x * map.windowWidth, event.tfinger.y * map.windowHeight));
            }
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (holder != Holder::Finger || event.tfinger.fingerId != finger) {
                break;
            }
            const Vec2 position =
                ToScreen(event.tfinger.x * map.windowWidth, event.tfinger.y * map.windowHeight);
            if (event.type == SDL_FINGERUP) {
                Up(position);
            } else {
                pending.position = position;
            }
            break;
        }
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                pending.backReleased = true;
            }
            break;
        default:
            break;
    }
}

void SdlInputSource::ReadFrame(InputFrame& frame) {
    pending.held = holder != Holder::None;
    frame = pending;
    // Edges are reported once; held and position stay for frames without events.
    pending.pressed = false;
    pending.released = false;
    pending.backReleased = false;
}

}  // namespace engine
