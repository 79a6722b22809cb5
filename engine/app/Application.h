#pragma once

namespace engine {

class Scene;

// Process-wide application controls and the offscreen driver used by tests and the bot.
class Application {
public:
    // Frames per second the windowed loop paces itself to; 0 or less means as fast as possible.
    static int targetFrameRate;

    // Asks the running loop to stop after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    // Clears a quit request (a new run of the loop, a new test).
    static void ResetQuit();

    // Runs frames of a fixed length on a scene, without a window, stopping early on Quit; the input
    // source is read before each frame, as the windowed loop does.
    // Answers the number of frames run.
    static int RunFrames(Scene& scene, int frames, float frameSeconds);
};

}  // namespace engine
