#pragma once

#include <memory>
#include <string>

#include "engine/app/AppFocus.h"
#include "engine/app/AppOptions.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class RenderBackend;
class SdlInputSource;
class SdlRenderBackend;

// The program's hold on SDL: video, audio and events started, one portrait window (hidden on the
// offscreen driver when headless), the render backend (drawing straight into the window at its own
// resolution, or into a headless frame of the logical size) and the event pump feeding Input and
// AppFocus. Closing the window asks the Application to quit.
class Platform {
public:
    // The logical screen in pixels (the Screen size that input and the game see) and the size of a
    // headless frame; a window shows the game view in this shape, as large as fits, letterboxed.
    static constexpr int frameWidth = 1080;
    static constexpr int frameHeight = 1920;

    // Starts SDL and opens the window; nullptr with an error line when something is missing (a video
    // driver, a font file).
    static std::unique_ptr<Platform> Open(const AppOptions& options, std::string& error);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    RenderBackend& backend();
    SdlInputSource& input() { return *inputSource; }
    bool headless() const { return isHeadless; }

    // Handles every pending event: pointer and keys go to Input, focus and visibility to AppFocus, a
    // closed window to Application::Quit.
    void PumpEvents();
    // Sleeps on the event queue, handling each event as it comes, until the window is back in sight
    // or the Application is asked to quit.
    void WaitWhileOutOfSight();
    // Queues the system event that stands for one AppFocus event, so a headless run can script an
    // interruption that the next pump handles like a real one. Safe from any thread.
    void PostEvent(AppFocus::Event event);

private:
    Platform(bool headless, SDL_Window* window);
    void UpdateInputMapping();
    void HandleEvent(const SDL_Event& event);

    bool isHeadless;
    SDL_Window* window;
    std::unique_ptr<SdlRenderBackend> renderBackend;
    std::unique_ptr<SdlInputSource> inputSource;
};

}  // namespace engine
