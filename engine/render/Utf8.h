#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The code point starting at text[index], moving index past it. A malformed sequence gives U+FFFD
// and moves one byte, so bad text still draws instead of stopping.
char32_t NextCodepoint(std::string_view text, std::size_t& index);

}  // namespace engine
