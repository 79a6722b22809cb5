#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// The colour names labels and log lines use, with their customary web values.
constexpr std::array<NamedColor, 23> namedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

float Channel(unsigned packed, int shift) {
    return static_cast<float>((packed >> shift) & 0xffu) / 255.0f;
}

std::optional<Rgba> ParseHex(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    unsigned packed = 0;
    for (char digit : digits) {
        const int value = std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0'
                          : (digit >= 'a' && digit <= 'f')                ? digit - 'a' + 10
                          : (digit >= 'A' && digit <= 'F')                ? digit - 'A' + 10
                                                                          : -1;
        if (value < 0) {
            return std::nullopt;
        }
        packed = packed * 16u + static_cast<unsigned>(value);
    }
    if (digits.size() == 6) {
        packed = packed << 8 | 0xffu;
    }
    return Rgba{Channel(packed, 24), Channel(packed, 16), Channel(packed, 8), Channel(packed, 0)};
}

// Walks the text once, keeping the open tags as counters and a colour stack.
class RunBuilder {
public:
    RunBuilder(Rgba baseColor, bool baseBold) : baseColor(baseColor), baseBold(baseBold) {}

    void Literal(std::string_view text) { pending.append(text); }

    void LineBreak() {
        Flush();
        runs.push_back(TextRun{"", CurrentBold(), CurrentColor(), true});
    }

    // Applies a tag's body (between '<' and '>'); false when it is not a tag this parser knows.
    bool Tag(std::string_view body) {
        const std::string lowered = Lowered(body);
        if (lowered == "br" || lowered == "br/" || lowered == "br /") {
            LineBreak();
            return true;
        }
        if (lowered == "b") {
            return Restyle([&] { ++boldDepth; });
        }
        if (lowered == "/b") {
            return boldDepth > 0 && Restyle([&] { --boldDepth; });
        }
        if (lowered == "/color") {
            return !colors.empty() && Restyle([&] { colors.pop_back(); });
        }
        if (lowered.starts_with("color=")) {
            const std::optional<Rgba> color = RichText::ParseColor(Unquoted(body.substr(6)));
            return color && Restyle([&] { colors.push_back(*color); });
        }
        return false;
    }

    std::vector<TextRun> Finish() {
        Flush();
        return std::move(runs);
    }

private:
    static std::string_view Unquoted(std::string_view value) {
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            return value.substr(1, value.size() - 2);
        }
        return value;
    }

    template <class Change>
    bool Restyle(Change change) {
        Flush();
        change();
        return true;
    }

    void Flush() {
        if (pending.empty()) {
            return;
        }
        const bool bold = CurrentBold();
        const Rgba color = CurrentColor();
        // Tags that change nothing visible ("<b>a</b><b>b</b>") should not split the text.
        if (!runs.empty() && !runs.back().lineBreak && runs.back().bold == bold &&
            runs.back().color == color) {
            runs.back().text += pending;
        } else {
            runs.push_back(TextRun{pending, bold, color, false});
        }
        pending.clear();
    }

    bool CurrentBold() const { return baseBold || boldDepth > 0; }

    Rgba CurrentColor() const {
        if (colors.empty()) {
            return baseColor;
        }
        Rgba color = colors.back();
        color.a *= baseColor.a;
        return color;
    }

    Rgba baseColor;
    bool baseBold;
    int boldDepth = 0;
    std::vector<Rgba> colors;
    std::string pending;
    std::vector<TextRun> runs;
};

}  // namespace

std::optional<Rgba> RichText::ParseColor(std::string_view value) {
    if (value.starts_with('#')) {
        return ParseHex(value.substr(1));
    }
    const std::string lowered = Lowered(value);
    for (const NamedColor& named : namedColors) {
        if (named.name == lowered) {
            return Rgba{Channel(named.rgb, 16), Channel(named.rgb, 8), Channel(named.rgb, 0), 1.0f};
        }
    }
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text, Rgba baseColor, bool baseBold) {
    RunBuilder builder(baseColor, baseBold);
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\n') {
            builder.LineBreak();
            ++at;
            continue;
        }
        if (c == '<') {
            const size_t close = text.find_first_of("<>", at + 1);
            if (close != std::string_view::npos && text[close] == '>' &&
                builder.Tag(text.substr(at + 1, close - at - 1))) {
                at = close + 1;
                continue;
            }
        }
        // Plain text up to the next character that may start something else.
        const size_t next = text.find_first_of("<\n", at + 1);
        const size_t end = next == std::string_view::npos ? text.size() : next;
        builder.Literal(text.substr(at, end - at));
        at = end;
    }
    return builder.Finish();
}

}  // namespace engine
