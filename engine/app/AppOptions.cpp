/*
 * Binds command-line options to AppOptions fields through CLI11. AddAppOptions only registers
 * them; the fields are written when the command line is parsed, so options must still be alive
 * then. ParseAppOptions does both steps on a parser of its own.
 */
#include "engine/app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <string>
#include <utility>

namespace engine {

void AddAppOptions(CLI::App& commandLine, AppOptions& options) {
    commandLine.add_flag("--headless", options.headless,
                         "Run without a window (offscreen video, dummy audio)");
    commandLine.add_option("--screenshot", options.screenshotPath, "Save the last frame as a PNG file");
    // The pair takes two arguments: "--screenshot-every 10 strip" sets screenshotEvery to 10 and
    // screenshotFolder to "strip".
    commandLine
        .add_option_function<std::pair<int, std::string>>(
            "--screenshot-every",
            [&options](const std::pair<int, std::string>& every) {
                // Checked before either field is written, so a refused K leaves both unchanged.
                // Even 0 is refused; saving none means leaving the option out.
                if (every.first < 1) {
                    throw CLI::ValidationError("--screenshot-every", "K must be 1 or more");
                }
                options.screenshotEvery = every.first;
                options.screenshotFolder = every.second;
            },
            "Save every K-th frame as DIR/frame-NNNNNN.png")
        ->type_name("K DIR");
    commandLine.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::NonNegativeNumber);
    commandLine.add_option("--seconds", options.seconds, "Stop after this many seconds")
        ->check(CLI::NonNegativeNumber);
    commandLine.add_option("--data-dir", options.dataDir, "Folder for saved data");
    commandLine.add_option("--assets-dir", options.assetsDir, "Folder the game's assets are read from");
}

std::optional<int> ParseAppOptions(int argc, const char* const* argv, AppOptions& options) {
    CLI::App commandLine{"Jalanan"};
    AddAppOptions(commandLine, options);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help arrives here as an exception too; exit prints the text and gives the code.
        return commandLine.exit(error);
    }
    return std::nullopt;
}

}  // namespace engine
