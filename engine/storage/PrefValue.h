#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// One saved value keeps the type it was written with: a read of another type answers its default.
using PrefValue = std::variant<int, float, std::string>;
// Saved values by key; keys are exact, case-sensitive strings.
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

}  // namespace engine
