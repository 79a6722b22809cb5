#pragma once

#include <string>
#include <string_view>

// Text read from a replay file, which anyone can write: it is checked before it becomes a saved
// value and escaped before it reaches a log line, where raw bytes could garble or forge the line.
class ReplayText {
public:
    // Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
    // nothing above U+10FFFF.
    static bool IsUtf8(std::string_view text);
    // The text for a log line: well-formed printable characters as they are, control characters and
    // bytes that are not UTF-8 as \xHH.
    static std::string Escaped(std::string_view text);
};
