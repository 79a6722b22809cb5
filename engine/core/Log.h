#pragma once

#include <string>
#include <string_view>

namespace engine {

// The game's log. Messages keep their exact text, rich-text colour tags included, because
// players never see them and developers grep for them.
class Log {
public:
    static void Info(std::string_view message);
    static void Error(std::string_view message);
};

}  // namespace engine
