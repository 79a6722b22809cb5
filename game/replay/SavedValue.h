#pragma once

#include <string>

// One saved value a run read when it started, kept with its type.
struct SavedValue {
    enum class Type { Int = 0, Float = 1, String = 2 };

    std::string key;
    Type type = Type::Int;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string text;
};
