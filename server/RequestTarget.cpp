/*
 * Splits a request target at the first question mark, and its query at ampersands and equals
 * signs, percent-decoding the pieces only afterwards. An escaped separator such as %26 therefore
 * stays data inside a name or value. Values compares names in their decoded form.
 */
#include "server/RequestTarget.h"

namespace server {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A single pass, so decoded output is not decoded again: %2541 becomes %41, not A.
std::string Decode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound keeps both digits inside text; a cut-off %4 at the end is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else if (plusIsSpace && text[i] == '+') {
            decoded += ' ';
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace

RequestTarget RequestTarget::Parse(std::string_view target) {
    RequestTarget parsed;
    const std::size_t queryStart = target.find('?');
    // Without a question mark, npos makes substr take the whole target.
    parsed.path = Decode(target.substr(0, queryStart), false);
    if (queryStart == std::string_view::npos) {
        return parsed;
    }
    std::string_view query = target.substr(queryStart + 1);
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        // Skips the empty piece in a&&b.
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            // Splits at the first equals sign: a=b=c gives a and b=c, while a bare a gets an empty
            // value.
            parsed.query.emplace_back(
                Decode(pair.substr(0, equals), true),
                equals == std::string_view::npos ? std::string() : Decode(pair.substr(equals + 1), true));
        }
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
    }
    return parsed;
}

std::vector<std::string> RequestTarget::Values(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : query) {
        if (key == name) {
            values.push_back(value);
        }
    }
    return values;
}

}  // namespace server
