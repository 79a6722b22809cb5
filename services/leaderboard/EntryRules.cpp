/*
 * Tests keys, names and limits against the shapes the leaderboard accepts, and turns a mismatch
 * into an InvalidRequest failure with a readable detail. The Check methods build on the Is
 * predicates, stop at the first mismatch and return nullopt when the request may go.
 */
#include "services/leaderboard/EntryRules.h"

#include <algorithm>
#include <string>

#include "services/leaderboard/LeaderboardClient.h"

namespace services::leaderboard {
namespace {

bool IsLowercaseHexDigit(char c) {
    // A to F are refused, so the same key cannot pass in two spellings.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Spelled out rather than std::isalnum, whose answer depends on the locale.
bool IsAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

LeaderboardFailure Refusal(std::string detail) {
    return LeaderboardFailure{LeaderboardFailure::Kind::InvalidRequest, 0, std::move(detail)};
}

}  // namespace

bool EntryRules::IsBoardKey(std::string_view key) {
    return key.size() == boardKeyLength && std::all_of(key.begin(), key.end(), IsLowercaseHexDigit);
}

bool EntryRules::IsUserName(std::string_view name) {
    // The length counts bytes, which equals characters for an accepted name because a non-ASCII
    // byte fails the test below.
    return !name.empty() && name.size() <= maxNameLength &&
           std::all_of(name.begin(), name.end(), IsAsciiLetterOrDigit);
}

std::optional<LeaderboardFailure> EntryRules::CheckBoardKey(std::string_view key) {
    if (!IsBoardKey(key)) {
        return Refusal("board key must be 64 lowercase hexadecimal digits");
    }
    return std::nullopt;
}

std::optional<LeaderboardFailure> EntryRules::CheckFetch(std::string_view key, int limit) {
    // The limit is tested before the key, so a request wrong in both reports the limit.
    if (limit < 1 || limit > LeaderboardClient::maxFetchLimit) {
        return Refusal("limit must be from 1 to " + std::to_string(LeaderboardClient::maxFetchLimit) +
                       ", not " + std::to_string(limit));
    }
    return CheckBoardKey(key);
}

std::optional<LeaderboardFailure> EntryRules::CheckReplayRequest(std::string_view key,
                                                                 std::string_view name) {
    if (!IsUserName(name)) {
        return Refusal("a replay is asked for by a user name of 1 to 12 ASCII letters or digits");
    }
    return CheckBoardKey(key);
}

}  // namespace services::leaderboard
