/*
 * Turns raw HTTP replies into typed results, checking the status first and then the body's shape
 * and ranges. The JSON readers throw BadShape at the first fault, and ReadReply turns that into a
 * BadResponse failure. A board is more lenient than a standing: a faulty row is skipped, while a
 * fault in the list as a whole fails the reply. Replays bypass the JSON path because their body is
 * the file itself.
 */
#include "services/leaderboard/LeaderboardReplies.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "services/leaderboard/EntryRules.h"

namespace services::leaderboard {
namespace {

using nlohmann::json;

constexpr int okStatus = 200;

// Thrown only inside this file, to leave a reply at its first fault.
struct BadShape {
    std::string problem;
};

LeaderboardFailure BadResponse(std::string detail) {
    return LeaderboardFailure{LeaderboardFailure::Kind::BadResponse, 0, std::move(detail)};
}

// The service's {"error": "..."} text when the body has one.
std::string ErrorText(const std::string& body) {
    // With exceptions off, a body that is not JSON parses to a discarded value, which is no
    // object, so a plain-text error page yields an empty detail.
    const json document = json::parse(body, nullptr, false);
    if (document.is_object() && document.contains("error") && document["error"].is_string()) {
        return document["error"].get<std::string>();
    }
    return "";
}

json ParseBody(const std::string& body) {
    json document = json::parse(body, nullptr, false);
    if (document.is_discarded()) {
        throw BadShape{"reply is not JSON"};
    }
    return document;
}

const json& Field(const json& object, const char* name) {
    if (!object.is_object()) {
        throw BadShape{"expected a JSON object"};
    }
    const auto found = object.find(name);
    if (found == object.end()) {
        throw BadShape{std::string("field \"") + name + "\" is missing"};
    }
    return *found;
}

// Floats (10.0 included) are refused: the service sends whole numbers only.
long long IntegerField(const json& object, const char* name) {
    const json& value = Field(object, name);
    // The parser stores non-negative integers as unsigned. One above the long long maximum must
    // not be converted, as 9223372036854775808 would come out negative.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
        return value.get<long long>();
    }
    // is_number_integer is also true for unsigned values, so without the second test the oversized
    // ones refused above would be accepted here.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        return value.get<long long>();
    }
    throw BadShape{std::string("field \"") + name + "\" is not an integer"};
}

// Absent from services that keep no replays: their entries are all unverified.
bool VerifiedField(const json& object) {
    // The value is known to be an object by now, because ReadEntry reads the required fields
    // first.
    const auto found = object.find("verified");
    if (found == object.end()) {
        return false;
    }
    if (!found->is_boolean()) {
        throw BadShape{"field \"verified\" is not true or false"};
    }
    return found->get<bool>();
}

LeaderboardEntry ReadEntry(const json& object) {
    const long long rank = IntegerField(object, "rank");
    // Checked while still a long long: casting to int first could turn 4294967297 into a
    // believable rank of 1.
    if (!EntryRules::IsRank(rank)) {
        throw BadShape{"rank " + std::to_string(rank) + " is out of range"};
    }
    const long long score = IntegerField(object, "score");
    if (!EntryRules::IsScore(score)) {
        throw BadShape{"score " + std::to_string(score) + " is out of range"};
    }
    const json& name = Field(object, "name");
    // The type test must come first, since get_ref on a value that is not a string throws the
    // library's own exception, which the BadShape handlers here do not catch.
    if (!name.is_string() || !EntryRules::IsUserName(name.get_ref<const std::string&>())) {
        throw BadShape{"field \"name\" is not a user name"};
    }
    return LeaderboardEntry{static_cast<int>(rank), name.get<std::string>(), static_cast<int>(score),
                            VerifiedField(object)};
}

void CheckOrder(const LeaderboardEntry& before, const LeaderboardEntry& after) {
    // Ranks must rise strictly but may have gaps, as skipped rows leave them: 1 then 3 passes, 1
    // then 1 does not. Equal scores pass.
    if (after.rank <= before.rank || after.score > before.score) {
        throw BadShape{"entries are not in rank order"};
    }
}

std::vector<LeaderboardEntry> ReadEntries(const json& document, int limit) {
    if (!document.is_array()) {
        throw BadShape{"expected a JSON array"};
    }
    // Counts the rows as sent, including those skipped below. `limit` must not be negative,
    // because the cast would make it huge.
    if (document.size() > static_cast<std::size_t>(limit)) {
        throw BadShape{std::to_string(document.size()) + " entries where at most " + std::to_string(limit) +
                       " were asked for"};
    }
    // One row the game cannot show (a name with markup, a score out of range) costs that row only;
    // the order is checked between the rows that are shown.
    std::vector<LeaderboardEntry> entries;
    for (const json& row : document) {
        LeaderboardEntry entry;
        try {
            entry = ReadEntry(row);
        } catch (const BadShape&) {
            // When no row can be read, the result is an empty board, not a failure.
            continue;
        }
        if (!entries.empty()) {
            // Kept outside the try block so that a wrong order fails the whole reply; inside, it
            // would pass as one more skipped row.
            CheckOrder(entries.back(), entry);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Runs `read` on a 200 reply's JSON body; other statuses and shape faults become failures.
template <typename Value, typename Read>
LeaderboardResult<Value> ReadReply(const HttpReply& reply, Read read) {
    if (reply.status != okStatus) {
        return LeaderboardResult<Value>::Failed(
            LeaderboardFailure{LeaderboardFailure::Kind::HttpStatus, reply.status, ErrorText(reply.body)});
    }
    // BadShape does not derive from std::exception, so it has to be caught here: the handler
    // around `read` in HttpLeaderboardClient::Send would not catch it.
    try {
        return LeaderboardResult<Value>::Success(read(ParseBody(reply.body)));
    } catch (const BadShape& fault) {
        return LeaderboardResult<Value>::Failed(BadResponse(fault.problem));
    }
}

}  // namespace

UploadResult LeaderboardReplies::ReadStanding(const HttpReply& reply, const std::string& uploadedName) {
    return ReadReply<LeaderboardEntry>(reply, [&](const json& document) {
        LeaderboardEntry entry = ReadEntry(document);
        // The comparison is exact, so a standing for "Ana" is refused after an upload as "ana".
        if (entry.name != uploadedName) {
            throw BadShape{"standing is for \"" + entry.name + "\", not for the uploaded name"};
        }
        return entry;
    });
}

FetchResult LeaderboardReplies::ReadBoard(const HttpReply& reply, int limit) {
    return ReadReply<std::vector<LeaderboardEntry>>(
        reply, [&](const json& document) { return ReadEntries(document, limit); });
}

ReplayResult LeaderboardReplies::ReadReplay(const HttpReply& reply) {
    if (reply.status != okStatus) {
        return ReplayResult::Failed(
            LeaderboardFailure{LeaderboardFailure::Kind::HttpStatus, reply.status, ErrorText(reply.body)});
    }
    // An empty ReplayBytes means "no replay" when uploading, so an empty body is reported as a
    // failure and not passed on as a replay.
    if (reply.body.empty()) {
        return ReplayResult::Failed(BadResponse("the replay is empty"));
    }
    return ReplayResult::Success(ReplayBytes(reply.body.begin(), reply.body.end()));
}

ReachabilityResult LeaderboardReplies::ReadHealth(const HttpReply& reply) {
    return ReadReply<std::monostate>(reply, [](const json& document) {
        const json& ok = Field(document, "ok");
        // A 200 reply is not enough: {"ok": false} and {"ok": 1} both fail as bad responses.
        if (!ok.is_boolean() || !ok.get<bool>()) {
            throw BadShape{"service does not report itself ok"};
        }
        return std::monostate{};
    });
}

}  // namespace services::leaderboard
