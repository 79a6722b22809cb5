#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"

// Reads the designer values of one JSON data file. Each value is looked up by name and checked for
// its type and range; the first fault is kept as an error that names the file and the field's path
// ("spawner.delaySpawn", "waveLevels[3].enemies[0]"). After a fault every read answers a default
// and records nothing more, so a loader reads straight through and asks ok() once at the end.
class DataFileReader {
public:
    static constexpr float noUpperLimit = std::numeric_limits<float>::max();
    static constexpr int noUpperCount = std::numeric_limits<int>::max();

    // One JSON object of the file, with the path its fields are named by.
    class Object {
    public:
        float Float(std::string_view name, float lowest, float highest = noUpperLimit) const;
        // A whole number that fits 32 bits, from lowest to highest.
        int Int(std::string_view name, int lowest, int highest = noUpperCount) const;
        bool Bool(std::string_view name) const;
        std::string Text(std::string_view name) const;
        // A pair of numbers written [x, y], each from lowest to highest.
        engine::Vec2 Pair(std::string_view name, float lowest, float highest = noUpperLimit) const;
        // A list of one or more texts.
        std::vector<std::string> TextList(std::string_view name) const;
        // A nested object.
        Object Child(std::string_view name) const;
        // A list of exactly count objects.
        std::vector<Object> ObjectList(std::string_view name, size_t count) const;
        // The names of this object's fields, in name order.
        std::vector<std::string> FieldNames() const;

        // Records a fault the loader found itself (a value that disagrees with another one), under the
        // path of this object's field.
        void Fail(std::string_view name, std::string_view problem) const;
        // Where errors say this object's field is: "waveLevels[2].enemies".
        std::string PathOf(std::string_view name) const;

    private:
        friend class DataFileReader;
        struct State;
        Object(State* state, const nlohmann::json* node, std::string path);
        // The field's value when it is there and of the right type; nullptr after recording why not.
        const nlohmann::json* Find(std::string_view name, bool (*hasType)(const nlohmann::json&),
                                   std::string_view expected) const;
        // True when the number is within its range; false after recording that it is not.
        bool IsInRange(std::string_view name, double number, double lowest, double highest,
                       bool isUnbounded) const;

        State* state;
        const nlohmann::json* node;
        std::string path;
    };

    // kind names the file in errors: "Enemy profile", "Scene values". An unreadable file or one that
    // is not a JSON object is the first fault.
    DataFileReader(const std::filesystem::path& file, std::string kind);
    ~DataFileReader();
    DataFileReader(const DataFileReader&) = delete;
    DataFileReader& operator=(const DataFileReader&) = delete;

    bool ok() const;
    // The first fault: "<kind> <file>: <what is wrong>"; empty while ok().
    const std::string& error() const;
    // The file's top-level object.
    Object Root() const;

private:
    std::unique_ptr<Object::State> state;
};
