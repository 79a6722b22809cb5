/*
 * Checks a saved index against a list's length: of 5 items, 4 passes, while 5 and -1 become 0.
 */
#include "game/savedata/SavedIndex.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

int SavedIndex::Within(int saved, std::size_t count, std::string_view key) {
    if (saved >= 0 && static_cast<std::size_t>(saved) < count) {
        return saved;
    }
    engine::Log::Error(
        fmt::format("Saved \"{}\" index {} is not one of the {} items; item 0 is used", key, saved, count));
    // Callers need a list that is not empty, since 0 is no valid index when count is 0.
    return 0;
}
