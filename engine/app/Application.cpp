/*
 * Holds the process-wide quit flag and target frame rate, and steps a scene through fixed-length
 * frames.
 */
#include "engine/app/Application.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
bool quitRequested = false;
}

int Application::targetFrameRate = 60;

void Application::Quit() { quitRequested = true; }

bool Application::IsQuitRequested() { return quitRequested; }

void Application::ResetQuit() { quitRequested = false; }

int Application::RunFrames(Scene& scene, int frames, float frameSeconds) {
    FrameLoop loop;
    int run = 0;
    // A quit request still set from an earlier run makes this return 0 until ResetQuit is called.
    while (run < frames && !quitRequested) {
        Input::BeginFrame();
        loop.Step(scene, frameSeconds);
        ++run;
    }
    return run;
}

}  // namespace engine
