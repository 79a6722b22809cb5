#pragma once

#include <functional>

#include "engine/app/AppOptions.h"

namespace engine {

class Platform;
class Scene;

// Runs the game until Application::Quit, a closed window, or the --frames / --seconds bound: each
// frame pumps events into Input, runs frame(seconds) (the game logic of the current scene, owned
// by the scene manager), then draws currentScene() and presents it. A windowed run measures real
// frame times and paces itself to Application::targetFrameRate; a headless run uses frames of
// exactly 1 / targetFrameRate seconds, never waits, and draws only the frame it saves. While the
// window is out of sight (AppFocus) the loop sleeps on events, runs no frame and draws nothing; the
// first frame back has the nominal length, not the time away. The first frame of every new scene
// checks its asset files: a missing or unreadable one is logged with its name and ends the run with
// exit code 1. The last frame is saved to --screenshot. Answers the process exit code.
int RunGameLoop(Platform& platform, const AppOptions& options, const std::function<void(float)>& frame,
                const std::function<Scene&()>& currentScene);

}  // namespace engine
