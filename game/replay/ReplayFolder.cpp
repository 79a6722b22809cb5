/*
 * Keeps a folder of recorded runs, deleting the oldest once there are more than keptRuns. Each
 * name starts with the time of saving in fixed-width fields, so sorting by name sorts by age; Runs
 * and Prune rely on that, and a change to the name format must preserve it.
 */
#include "game/replay/ReplayFolder.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "engine/storage/PlayerPrefs.h"
#include "game/replay/ReplayFile.h"

namespace {

constexpr const char* prefix = "run-";

// Other files in the folder are neither listed nor pruned, nor is a .partial file that ReplayFile
// is still writing.
bool IsRunFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name.starts_with(prefix) && path.extension() == ReplayFolder::extension;
}

}  // namespace

std::optional<ReplayFolder> ReplayFolder::BesideSavedData() {
    const std::filesystem::path store = engine::PlayerPrefs::FilePath();
    if (store.empty()) {
        return std::nullopt;
    }
    return ReplayFolder(store.parent_path() / "replays");
}

std::optional<std::filesystem::path> ReplayFolder::Save(const Replay& replay, std::string& error) const {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        error = fmt::format("Replay folder {} cannot be made: {}", folder.string(), made.message());
        return std::nullopt;
    }
    const std::filesystem::path file = FreshName();
    if (!ReplayFile::Save(replay, file, error)) {
        return std::nullopt;
    }
    // Runs only after a successful save, so a failed one costs no older run; the new file counts
    // towards keptRuns.
    Prune();
    return file;
}

std::vector<std::filesystem::path> ReplayFolder::Runs() const {
    std::vector<std::filesystem::path> runs;
    std::error_code listing;
    // If the folder cannot be opened, the iterator starts at its end and the list comes back
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, listing)) {
        if (entry.is_regular_file() && IsRunFile(entry.path())) {
            runs.push_back(entry.path());
        }
    }
    // Directory order is unspecified; after the sort the oldest run is first.
    std::sort(runs.begin(), runs.end());
    return runs;
}

// Two runs that end in the same millisecond are told apart by the counter after the time, of fixed
// width so that the names still sort by age.
std::filesystem::path ReplayFolder::FreshName() const {
    const auto now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    // The time is cut to whole seconds and the milliseconds are added as three digits: 7 becomes
    // 007 and sorts before 010, whereas a bare 7 would sort after 10.
    const std::string stamp = fmt::format("{}{:%Y%m%d-%H%M%S}-{:03d}", prefix,
                                          std::chrono::time_point_cast<std::chrono::seconds>(now),
                                          static_cast<int>(now.time_since_epoch().count() % 1000));
    std::filesystem::path file;
    for (int counter = 0; file.empty() || std::filesystem::exists(file); ++counter) {
        file = folder / fmt::format("{}-{:03d}{}", stamp, counter, extension);
    }
    return file;
}

void ReplayFolder::Prune() const {
    const std::vector<std::filesystem::path> runs = Runs();
    // The sizes are unsigned, so they are subtracted only when there is a surplus. With 3 runs too
    // many, indexes 0 to 2 go, the oldest three.
    const std::size_t surplus = runs.size() > keptRuns ? runs.size() - keptRuns : 0;
    for (std::size_t index = 0; index < surplus; ++index) {
        std::error_code ignored;
        // A file that cannot be removed is passed over; it is still listed at the next save and
        // tried again.
        std::filesystem::remove(runs[index], ignored);
    }
}
