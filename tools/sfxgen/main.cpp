// sfxgen: synthesises every clip of the game into WAV files, the same bytes on every run.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/sfxgen/ClipCatalog.h"
#include "tools/sfxgen/WavWriter.h"

namespace {

// Renders and writes the clips on every core; answers the errors met, empty when all went well.
std::vector<std::string> WriteAll(const std::vector<sfxgen::ClipCatalog::Recipe>& recipes,
                                  const std::filesystem::path& folder) {
    std::atomic<size_t> next{0};
    std::mutex errorsLock;
    std::vector<std::string> errors;
    auto work = [&] {
        // The atomic increment hands each index to a single worker. With three clips and two
        // workers, 0 to 2 are rendered, and drawing 3 and 4 ends the loops.
        for (size_t index = next++; index < recipes.size(); index = next++) {
            // Runs outside the lock and on several threads at once, so recipes must not share
            // state they change.
            const sfxgen::SampleBuffer clip = recipes[index].render();
            std::string error;
            if (!sfxgen::WavWriter::Write(clip, (folder / (recipes[index].stem + ".wav")).string(), error)) {
                // Errors are listed in the order the workers meet them, which can differ between
                // runs.
                const std::lock_guard lock(errorsLock);
                errors.push_back(error);
            }
        }
    };
    // hardware_concurrency may answer 0 when the count is unknown; the clamp still gives one
    // worker.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned worker = 0; worker < workers; ++worker) {
        threads.emplace_back(work);
    }
    // The workers use this function's locals by reference, so they must all end before errors is
    // returned.
    for (std::thread& thread : threads) {
        thread.join();
    }
    return errors;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Synthesises the game's music and sound effects into WAV files"};
    std::string out;
    app.add_option("--out", out, "Folder to write the clips into (made if missing)")->required();
    // Returns from main here on bad arguments or a help request, before any folder is made.
    CLI11_PARSE(app, argc, argv);

    std::error_code madeError;
    std::filesystem::create_directories(out, madeError);
    if (madeError) {
        std::cerr << "sfxgen: cannot make the folder " << out << ": " << madeError.message() << "\n";
        return 1;
    }
    const std::vector<std::string> errors = WriteAll(sfxgen::ClipCatalog::All(), out);
    for (const std::string& error : errors) {
        std::cerr << "sfxgen: " << error << "\n";
    }
    // One failed clip does not stop the others, but it does make the exit status 1.
    return errors.empty() ? 0 : 1;
}
