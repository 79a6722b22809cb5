/*
 * Looks up a header field by scanning the list in order and folding ASCII capitals, so
 * "content-type" finds "Content-Type".
 */
#include "server/HttpRequest.h"

#include <algorithm>

namespace server {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameFieldName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace

std::optional<std::string_view> HttpRequest::Header(std::string_view name) const {
    for (const auto& [field, value] : headers) {
        if (SameFieldName(field, name)) {
            // The view points into this request's headers, so it holds only while they stay
            // unchanged.
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace server
