#include "services/leaderboard/MemoryBoard.h"

#include <algorithm>

namespace services::leaderboard {

LeaderboardEntry MemoryBoard::Submit(const std::string& name, int score) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Stored& e) { return e.name == name; });
    if (found == entries.end()) {
        entries.push_back({name, score, nextReached++});
    } else if (score > found->score) {
        found->score = score;
        found->reached = nextReached++;
    }
    const std::vector<Stored> ranked = RankedCopy();
    const auto place =
        std::find_if(ranked.begin(), ranked.end(), [&](const Stored& e) { return e.name == name; });
    return {static_cast<int>(place - ranked.begin()) + 1, place->name, place->score};
}

std::vector<LeaderboardEntry> MemoryBoard::Top(int limit) const {
    const std::vector<Stored> ranked = RankedCopy();
    std::vector<LeaderboardEntry> top;
    for (std::size_t i = 0; i < ranked.size() && top.size() < static_cast<std::size_t>(limit); ++i) {
        top.push_back({static_cast<int>(i) + 1, ranked[i].name, ranked[i].score});
    }
    return top;
}

std::vector<MemoryBoard::Stored> MemoryBoard::RankedCopy() const {
    std::vector<Stored> ranked = entries;
    std::sort(ranked.begin(), ranked.end(), [](const Stored& a, const Stored& b) {
        return a.score != b.score ? a.score > b.score : a.reached < b.reached;
    });
    return ranked;
}

}  // namespace services::leaderboard
