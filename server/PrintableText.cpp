/*
 * Copies bytes 0x20 to 0x7e unchanged and writes any other as four characters, a line feed as
 * \x0a.
 */
#include "server/PrintableText.h"

#include <fmt/format.h>

namespace server {

std::string PrintableText(std::string_view text) {
    std::string shown;
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            shown += fmt::format("\\x{:02x}", c);
        }
    }
    return shown;
}

}  // namespace server
