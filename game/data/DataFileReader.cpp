/*
 * Parses one JSON file and hands out Object views whose reads check a field before returning it.
 * The reader owns a State with the document and the first error; a view holds plain pointers to
 * that State and to its node, so no view may outlive the reader. Typed reads go through Find for
 * presence and type, then through IsInRange where there are limits. A failed lookup gives a view
 * with a null node, which lets nested reads answer defaults without checks in the loader.
 */
#include "game/data/DataFileReader.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

using nlohmann::json;

struct DataFileReader::Object::State {
    std::string file;
    std::string kind;
    json document;
    std::string error;

    // Later problems are dropped, because they may only follow from the defaults that reads answer
    // after the first one.
    void Fail(std::string_view problem) {
        if (error.empty()) {
            error = fmt::format("{} {}: {}", kind, file, problem);
        }
    }
};

namespace {

bool IsNumber(const json& value) {
    return value.is_number();
}

// The parser stores non-negative whole numbers as unsigned, so these are compared as unsigned
// first; a huge one could turn negative if read as int64. 3000000000 is refused here, and so is
// 5.0, which is stored as a floating-point number.
bool IsInt32(const json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (!value.is_number_integer()) {
        return false;
    }
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

bool IsBool(const json& value) {
    return value.is_boolean();
}

bool IsText(const json& value) {
    return value.is_string();
}

bool IsObject(const json& value) {
    return value.is_object();
}

bool IsList(const json& value) {
    return value.is_array();
}

// The size is tested before the entries are indexed, since indexing a constant JSON array past its
// end is undefined.
bool IsPair(const json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

bool IsTextList(const json& value) {
    if (!value.is_array() || value.empty()) {
        return false;
    }
    for (const json& entry : value) {
        if (!entry.is_string()) {
            return false;
        }
    }
    return true;
}

}  // namespace

DataFileReader::DataFileReader(const std::filesystem::path& file, std::string kind)
    : state(std::make_unique<Object::State>()) {
    state->file = file.string();
    state->kind = std::move(kind);
    std::ifstream stream(file);
    if (!stream) {
        state->Fail("cannot be read");
        return;
    }
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and is reported like any other fault.
    state->document = json::parse(stream, nullptr, false);
    if (state->document.is_discarded() || !state->document.is_object()) {
        state->Fail("not a JSON object");
    }
}

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares that type.
DataFileReader::~DataFileReader() = default;

bool DataFileReader::ok() const {
    return state->error.empty();
}

const std::string& DataFileReader::error() const {
    return state->error;
}

// After a failed load the root has no node, so a loader can still read through it and ask ok() at
// the end.
DataFileReader::Object DataFileReader::Root() const {
    return Object(state.get(), ok() ? &state->document : nullptr, "");
}

DataFileReader::Object::Object(State* state, const json* node, std::string path)
    : state(state), node(node), path(std::move(path)) {}

std::string DataFileReader::Object::PathOf(std::string_view name) const {
    return path.empty() ? std::string(name) : fmt::format("{}.{}", path, name);
}

void DataFileReader::Object::Fail(std::string_view name, std::string_view problem) const {
    state->Fail(fmt::format("field \"{}\" {}", PathOf(name), problem));
}

// The returned pointer leads into the document held by State, which is not changed after parsing,
// so it stays valid as long as the reader.
const json* DataFileReader::Object::Find(std::string_view name, bool (*hasType)(const json&),
                                         std::string_view expected) const {
    // This test comes before the lookup: it protects against the null node of a failed Child and
    // keeps reads quiet once an error is recorded.
    if (!node || !state->error.empty()) {
        return nullptr;
    }
    const auto found = node->find(std::string(name));
    if (found == node->end()) {
        state->Fail(fmt::format("missing field \"{}\"", PathOf(name)));
        return nullptr;
    }
    if (!hasType(*found)) {
        Fail(name, fmt::format("must be {}", expected));
        return nullptr;
    }
    return &*found;
}

// The limits themselves are allowed. isUnbounded only chooses the message, so that an open upper
// end is not printed as a huge number.
bool DataFileReader::Object::IsInRange(std::string_view name, double number, double lowest, double highest,
                                       bool isUnbounded) const {
    if (number >= lowest && number <= highest) {
        return true;
    }
    if (isUnbounded) {
        Fail(name, fmt::format("must be at least {:g}", lowest));
    } else {
        Fail(name, fmt::format("must be from {:g} to {:g}", lowest, highest));
    }
    return false;
}

float DataFileReader::Object::Float(std::string_view name, float lowest, float highest) const {
    const json* value = Find(name, IsNumber, "a number");
    // The value is narrowed to float before the comparison so that it rounds as the limit did: 0.1
    // in the file equals a limit of 0.1f, while as a double it would lie just below it.
    const float number = value ? value->get<float>() : 0.0f;
    return value && IsInRange(name, number, lowest, highest, highest == noUpperLimit) ? number : 0.0f;
}

int DataFileReader::Object::Int(std::string_view name, int lowest, int highest) const {
    const json* value = Find(name, IsInt32, "a 32-bit integer");
    const int number = value ? value->get<int>() : 0;
    // A failed read answers 0 even when lowest is above 0, so a caller that uses the number at
    // once, as an index say, must guard against it.
    return value && IsInRange(name, number, lowest, highest, highest == noUpperCount) ? number : 0;
}

bool DataFileReader::Object::Bool(std::string_view name) const {
    const json* value = Find(name, IsBool, "true or false");
    return value && value->get<bool>();
}

std::string DataFileReader::Object::Text(std::string_view name) const {
    const json* value = Find(name, IsText, "a text");
    return value ? value->get<std::string>() : std::string();
}

engine::Vec2 DataFileReader::Object::Pair(std::string_view name, float lowest, float highest) const {
    const json* value = Find(name, IsPair, "a pair of numbers [x, y]");
    if (!value) {
        return {};
    }
    const engine::Vec2 pair{(*value)[0].get<float>(), (*value)[1].get<float>()};
    const bool isUnbounded = highest == noUpperLimit;
    // When x is out of range y is not checked, and one bad half turns the whole pair into the
    // default.
    const bool inRange = IsInRange(name, pair.x, lowest, highest, isUnbounded) &&
                         IsInRange(name, pair.y, lowest, highest, isUnbounded);
    return inRange ? pair : engine::Vec2{};
}

std::vector<std::string> DataFileReader::Object::TextList(std::string_view name) const {
    const json* value = Find(name, IsTextList, "a list of one or more texts");
    return value ? value->get<std::vector<std::string>>() : std::vector<std::string>{};
}

// The path is extended even when the lookup fails. From the root, Child("spawner") followed by
// Float("delaySpawn") reports "spawner.delaySpawn".
DataFileReader::Object DataFileReader::Object::Child(std::string_view name) const {
    return Object(state, Find(name, IsObject, "an object"), PathOf(name));
}

std::vector<DataFileReader::Object> DataFileReader::Object::ObjectList(std::string_view name,
                                                                       size_t count) const {
    const json* list = Find(name, IsList, "a list");
    if (!list) {
        return {};
    }
    // The result has either exactly count entries or none, so a caller may index a fixed array of
    // that size by it.
    if (list->size() != count) {
        Fail(name, fmt::format("must hold {} entries", count));
        return {};
    }
    std::vector<Object> entries;
    for (size_t index = 0; index < list->size(); ++index) {
        // Entries are numbered from 0, so the fourth one is named "waveLevels[3]".
        const std::string entryPath = fmt::format("{}[{}]", PathOf(name), index);
        const json& entry = (*list)[index];
        if (!entry.is_object()) {
            state->Fail(fmt::format("field \"{}\" must be an object", entryPath));
            return {};
        }
        entries.push_back(Object(state, &entry, entryPath));
    }
    return entries;
}

// Gives no names after a fault, so a loop over them does not run.
std::vector<std::string> DataFileReader::Object::FieldNames() const {
    std::vector<std::string> names;
    if (node && state->error.empty()) {
        for (const auto& field : node->items()) {
            names.push_back(field.key());
        }
    }
    return names;
}
