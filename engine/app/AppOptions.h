#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace engine {

// How the program was asked to run, from its command line.
struct AppOptions {
    // No window: SDL's offscreen video driver and dummy audio, fixed-length frames, same pictures.
    bool headless = false;
    // Where to save the last frame as PNG when the run ends; empty saves nothing.
    std::string screenshotPath;
    // Every screenshotEvery-th frame is saved as screenshotFolder/frame-NNNNNN.png, NNNNNN its number
    // counted from 1, so a run can be looked at as a strip; 0 saves none.
    int screenshotEvery = 0;
    std::string screenshotFolder;
    // Stop after this many frames; 0 runs until quit.
    int frames = 0;
    // Stop after this much game-loop time in seconds; 0 runs until quit.
    float seconds = 0.0f;
    // Folder for saved data; empty uses the user's data folder.
    std::string dataDir;
    // Folder that relative asset paths are read from; empty uses the working directory.
    std::string assetsDir;
    // Size of the window when it opens, in window coordinates (portrait).
    int windowWidth = 540;
    int windowHeight = 960;
};

// Adds the engine's options (--headless, --screenshot, --screenshot-every, --frames, --seconds,
// --data-dir, --assets-dir) to a command line, so a program can add its own beside them.
void AddAppOptions(CLI::App& commandLine, AppOptions& options);

// Reads the engine's options alone. Answers nothing to go on, or the exit code to stop with at once
// (0 after --help, non-zero after a bad option, whose message has been printed).
std::optional<int> ParseAppOptions(int argc, const char* const* argv, AppOptions& options);

}  // namespace engine
