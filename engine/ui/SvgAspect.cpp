#include "engine/ui/SvgAspect.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// The root element sits at the top of the file; this much holds it with room for a long preamble.
constexpr std::streamsize headerBytes = 8192;

// The value of name="..." inside an element, or empty.
std::string_view Attribute(std::string_view element, std::string_view name) {
    for (size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
        const bool startsWord = at == 0 || element[at - 1] == ' ' || element[at - 1] == '\n' ||
                                element[at - 1] == '\t' || element[at - 1] == '\r';
        size_t cursor = at + name.size();
        if (!startsWord || cursor >= element.size() || element[cursor] != '=') {
            continue;
        }
        ++cursor;
        if (cursor >= element.size() || (element[cursor] != '"' && element[cursor] != '\'')) {
            continue;
        }
        const size_t close = element.find(element[cursor], cursor + 1);
        if (close == std::string_view::npos) {
            return {};
        }
        return element.substr(cursor + 1, close - cursor - 1);
    }
    return {};
}

// Leading numbers of a list separated by spaces or commas; a unit suffix ("px") ends a number.
// strtof rather than from_chars, which the web's C++ library has only for integers; the game never
// changes the C locale, so the decimal point is always a full stop.
std::vector<float> Numbers(std::string_view view) {
    const std::string text(view);
    std::vector<float> numbers;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == ',' || text[at] == '\t' || text[at] == '\n') {
            ++at;
            continue;
        }
        char* end = nullptr;
        const float value = std::strtof(text.c_str() + at, &end);
        if (end == text.c_str() + at) {
            break;
        }
        numbers.push_back(value);
        at = static_cast<size_t>(end - text.c_str());
        while (at < text.size() && text[at] != ' ' && text[at] != ',') {
            ++at;
        }
    }
    return numbers;
}

std::optional<float> Ratio(float width, float height) {
    if (width > 0.0f && height > 0.0f) {
        return width / height;
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> SvgAspect::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string header(static_cast<size_t>(headerBytes), '\0');
    file.read(header.data(), headerBytes);
    header.resize(static_cast<size_t>(file.gcount()));
    const size_t open = header.find("<svg");
    const size_t close = open == std::string::npos ? std::string::npos : header.find('>', open);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view element = std::string_view(header).substr(open, close - open);
    const std::vector<float> box = Numbers(Attribute(element, "viewBox"));
    if (box.size() == 4) {
        return Ratio(box[2], box[3]);
    }
    const std::vector<float> width = Numbers(Attribute(element, "width"));
    const std::vector<float> height = Numbers(Attribute(element, "height"));
    if (width.empty() || height.empty()) {
        return std::nullopt;
    }
    return Ratio(width.front(), height.front());
}

}  // namespace engine
