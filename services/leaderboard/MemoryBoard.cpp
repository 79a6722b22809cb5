/*
 * Keeps entries in the order their names first came and works out ranks only when asked. Submit
 * updates or appends an entry, and both it and Top rank a freshly sorted copy, so a rank is never
 * stored and cannot go stale. The rising counter nextReached stamps each accepted score and
 * settles ties.
 */
#include "services/leaderboard/MemoryBoard.h"

#include <algorithm>

namespace services::leaderboard {
namespace {

LeaderboardEntry EntryOf(int rank, const auto& stored) {
    return {rank, stored.name, stored.score, !stored.replay.empty()};
}

}  // namespace

LeaderboardEntry MemoryBoard::Submit(const std::string& name, int score, std::vector<std::uint8_t> replay) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Stored& e) { return e.name == name; });
    if (found == entries.end()) {
        entries.push_back({name, score, nextReached++, std::move(replay)});
    } else if (score > found->score) {
        found->score = score;
        // The better score takes a new stamp, so it ranks behind names already holding it: A 50
        // (stamp 1), B 70 (2), then A 70 (3) leaves B first.
        found->reached = nextReached++;
        found->replay = std::move(replay);
    }
    const std::vector<Stored> ranked = RankedCopy();
    const auto place =
        std::find_if(ranked.begin(), ranked.end(), [&](const Stored& e) { return e.name == name; });
    return EntryOf(static_cast<int>(place - ranked.begin()) + 1, *place);
}

std::vector<LeaderboardEntry> MemoryBoard::Top(int limit) const {
    const std::vector<Stored> ranked = RankedCopy();
    std::vector<LeaderboardEntry> top;
    for (std::size_t i = 0; i < ranked.size() && top.size() < static_cast<std::size_t>(limit); ++i) {
        top.push_back(EntryOf(static_cast<int>(i) + 1, ranked[i]));
    }
    return top;
}

std::optional<std::vector<std::uint8_t>> MemoryBoard::ReplayOf(const std::string& name) const {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Stored& e) { return e.name == name; });
    if (found == entries.end() || found->replay.empty()) {
        return std::nullopt;
    }
    return found->replay;
}

std::vector<MemoryBoard::Stored> MemoryBoard::RankedCopy() const {
    std::vector<Stored> ranked = entries;
    std::sort(ranked.begin(), ranked.end(), [](const Stored& a, const Stored& b) {
        // No two entries share a stamp, so ties are fully settled and std::sort, which is not
        // stable, still gives one fixed ranking.
        return a.score != b.score ? a.score > b.score : a.reached < b.reached;
    });
    return ranked;
}

}  // namespace services::leaderboard
