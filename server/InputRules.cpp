/*
 * Turns raw client input into checked values, or throws BadRequest with the message the client
 * gets. ParseSubmission tests the body as a whole first (size, JSON syntax, the set of fields) and
 * then each field's type and range. The readers it calls throw on their own, so a Submission
 * exists only when every part has passed. No state is kept between calls.
 */
#include "server/InputRules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/BadRequest.h"
#include "server/Base64.h"

namespace server {
namespace {

constexpr std::size_t boardKeyLength = 64;

constexpr const char* boardKeyRule = "board key must be 64 lowercase hexadecimal digits";
constexpr const char* nameRule = "name must be 1 to 12 ASCII letters or digits";
constexpr const char* scoreRule = "score must be an integer from 0 to 2147483647";
constexpr const char* limitRule = "limit must be an integer from 1 to 100";
constexpr const char* replayRule = "replay must be the base64 of a replay file of at most 524288 bytes";

bool IsLowercaseHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Spelled out rather than std::isalnum, whose answer depends on the locale.
bool IsAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string ReadName(const nlohmann::json& value) {
    if (!value.is_string()) {
        throw BadRequest(nameRule);
    }
    const auto& name = value.get_ref<const std::string&>();
    InputRules::CheckName(name);
    return name;
}

// The parser reads every non-negative integer as unsigned, so negative numbers, floats (10.0
// included) and integers too large for 64 bits all fall through to the refusal.
std::int32_t ReadScore(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto score = value.get<std::uint64_t>();
        // Compared while still 64 bits wide: 2147483648 narrowed first would turn negative and
        // slip under the limit.
        if (score <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(score);
        }
    }
    throw BadRequest(scoreRule);
}

// The returned reference points into object, so it is good only as long as the document lives.
const nlohmann::json& RequiredField(const nlohmann::json& object, const char* field) {
    const auto found = object.find(field);
    if (found == object.end()) {
        throw BadRequest(std::string("missing field \"") + field + "\"");
    }
    return *found;
}

// An absent replay gives an empty string, whereas one that is present but decodes to nothing is
// refused, so empty in a Submission means that no replay was sent.
std::string ReadReplay(const nlohmann::json& object) {
    const auto found = object.find("replay");
    if (found == object.end()) {
        return {};
    }
    if (!found->is_string()) {
        throw BadRequest(replayRule);
    }
    std::optional<std::string> bytes = Base64::Decode(found->get_ref<const std::string&>());
    if (!bytes || bytes->empty() || bytes->size() > InputRules::maxReplayBytes) {
        throw BadRequest(replayRule);
    }
    return std::move(*bytes);
}

void RefuseUnknownFields(const nlohmann::json& object) {
    for (const auto& [field, value] : object.items()) {
        if (field != "name" && field != "score" && field != "replay") {
            throw BadRequest("unknown field \"" + field +
                             "\"; a submission has only \"name\", \"score\" and \"replay\"");
        }
    }
}

}  // namespace

void InputRules::CheckBoardKey(std::string_view key) {
    if (key.size() != boardKeyLength || !std::all_of(key.begin(), key.end(), IsLowercaseHexDigit)) {
        throw BadRequest(boardKeyRule);
    }
}

void InputRules::CheckName(std::string_view name) {
    if (name.empty() || name.size() > maxNameLength ||
        !std::all_of(name.begin(), name.end(), IsAsciiLetterOrDigit)) {
        throw BadRequest(nameRule);
    }
}

Submission InputRules::ParseSubmission(std::string_view body) {
    // Caps what the parser is given, at 4096 + (524288 + 2) / 3 * 4 = 703148 bytes.
    if (body.size() > maxBodyBytes) {
        throw BadRequest(bodyTooLarge);
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object, so
    // carriesReplay is false for it.
    const auto document = nlohmann::json::parse(body, nullptr, false);
    const bool carriesReplay = document.is_object() && document.contains("replay");
    // Comes before the syntax check, so 5000 bytes of broken JSON are refused as too large, not as
    // invalid.
    if (body.size() > maxPlainBodyBytes && !carriesReplay) {
        throw BadRequest(bodyTooLarge);
    }
    if (document.is_discarded()) {
        throw BadRequest("body is not valid JSON");
    }
    if (!document.is_object()) {
        throw BadRequest("body must be a JSON object with \"name\" and \"score\"");
    }
    RefuseUnknownFields(document);
    // Braces evaluate left to right, so a body lacking both fields is told about "name" first.
    return Submission{ReadName(RequiredField(document, "name")), ReadScore(RequiredField(document, "score")),
                      ReadReplay(document)};
}

int InputRules::ParseLimit(std::optional<std::string_view> text) {
    if (!text) {
        return maxLimit;
    }
    int limit = 0;
    const char* end = text->data() + text->size();
    // from_chars skips no blanks and takes no plus sign, and stop must reach the end: "10" passes,
    // "10x" stops at the x, and "" is an error.
    const auto [stop, error] = std::from_chars(text->data(), end, limit);
    if (error != std::errc() || stop != end || limit < 1 || limit > maxLimit) {
        throw BadRequest(limitRule);
    }
    return limit;
}

}  // namespace server
