/*
 * Feeds hand-made SDL events to an SdlInputSource and checks the InputFrame it gives back. Events
 * gather in the source through HandleEvent until Read takes one frame, and the edges in that frame
 * are gone from the next. Mouse, touch and keyboard all end in the same few fields: pressed, held,
 * released, position and backReleased. One window mapping is used throughout, so the expected
 * positions can be worked out by hand.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/SdlInputSource.h"

namespace engine {
namespace {

class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // A 600 x 960 window showing the 1080 x 1920 frame at half size, 30 pixels in from the left.
        SdlInputSource::WindowMapping mapping;
        // Frame x is (window x - 30) * 2 and frame y is (960 - window y) * 2, as window y grows
        // downwards and frame y upwards.
        mapping.left = 30.0f;
        mapping.top = 0.0f;
        mapping.width = 540.0f;
        mapping.height = 960.0f;
        mapping.windowWidth = 600.0f;
        mapping.windowHeight = 960.0f;
        mapping.frameWidth = 1080.0f;
        mapping.frameHeight = 1920.0f;
        source.SetMapping(mapping);
    }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so only the member that belongs to the type may be filled in.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.which = which;
        } else {
            event.button.x = x;
            event.button.y = y;
            event.button.button = button;
            event.button.which = which;
        }
        return event;
    }

    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        // SDL gives touch positions as fractions of the window from 0 to 1, not in pixels.
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    InputFrame Read() {
        InputFrame frame;
        source.ReadFrame(frame);
        return frame;
    }

    SdlInputSource source;
};

TEST_F(SdlEvents, LeftButtonIsThePointerInFramePixelsFromTheBottomLeft) {
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 30, 960));
    InputFrame frame = Read();
    EXPECT_TRUE(frame.pressed);
    EXPECT_TRUE(frame.held);
    EXPECT_EQ(frame.position, Vec2(0.0f, 0.0f));
    source.HandleEvent(Mouse(SDL_MOUSEMOTION, 570, 0));
    frame = Read();
    EXPECT_FALSE(frame.pressed);
    EXPECT_TRUE(frame.held);
    EXPECT_EQ(frame.position, Vec2(1080.0f, 1920.0f));
    // The release carries its own position: (300 - 30) * 2 = 540 and (960 - 480) * 2 = 960.
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 300, 480));
    frame = Read();
    EXPECT_TRUE(frame.released);
    EXPECT_FALSE(frame.held);
    EXPECT_EQ(frame.position, Vec2(540.0f, 960.0f));
}

TEST_F(SdlEvents, OtherButtonsAndTouchMadeMouseEventsAreIgnored) {
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT));
    // SDL can make mouse events out of touches and marks them with this id; the finger events
    // already drive the pointer, so these would count a touch twice.
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    const InputFrame frame = Read();
    EXPECT_FALSE(frame.pressed);
    EXPECT_FALSE(frame.held);
}

TEST_F(SdlEvents, TheFirstFingerIsThePointerAndOthersAreIgnored) {
    source.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    source.HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
    InputFrame frame = Read();
    EXPECT_TRUE(frame.pressed);
    // Window x 300 of 600 is frame x 540; half-way down is frame y 960.
    EXPECT_EQ(frame.position, Vec2(540.0f, 960.0f));
    // Finger 8 is not the one that pressed, so neither its lift nor its motion may touch the
    // pointer.
    source.HandleEvent(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    source.HandleEvent(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    frame = Read();
    EXPECT_FALSE(frame.released);
    EXPECT_TRUE(frame.held);
    EXPECT_EQ(frame.position, Vec2(540.0f, 960.0f));
    source.HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 1.0f));
    frame = Read();
    EXPECT_TRUE(frame.released);
    EXPECT_FALSE(frame.held);
    EXPECT_EQ(frame.position, Vec2(540.0f, 0.0f));
}

TEST_F(SdlEvents, EscapeAndTheBackButtonAreTheBackKeyOnRelease) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        source.HandleEvent(event);
        EXPECT_FALSE(Read().backReleased);
        event.type = SDL_KEYUP;
        source.HandleEvent(event);
        // Each Read is a frame: the first sees the key come up, the second no longer does.
        EXPECT_TRUE(Read().backReleased);
        EXPECT_FALSE(Read().backReleased);
    }
    SDL_Event other{};
    other.type = SDL_KEYUP;
    other.key.keysym.sym = SDLK_SPACE;
    source.HandleEvent(other);
    EXPECT_FALSE(Read().backReleased);
}

}  // namespace
}  // namespace engine
