#pragma once

#include <string>
#include <string_view>

namespace server {

// Text a client sent, fit for a log line: bytes outside printable ASCII (line breaks, terminal
// escapes) are shown as \xNN, so they cannot forge or garble log lines.
std::string PrintableText(std::string_view text);

}  // namespace server
