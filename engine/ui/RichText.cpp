/*
 * Cuts label text into runs of uniform bold and colour. Parse and SplitLines differ only in
 * whether Read looks for tags; Read scans left to right and hands each piece to a RunBuilder,
 * which holds the open-tag state and writes into the caller's vector. A tag the builder refuses
 * falls back to literal text. Finish has to come last, because until then runs of an earlier parse
 * may remain at the end of the vector.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>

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

// Tag and colour names match whatever their letter case.
bool SameName(std::string_view typed, std::string_view name) {
    // The sizes must match first, because std::equal reads as many characters from name as typed
    // has. The lambda takes unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    return typed.size() == name.size() &&
           std::equal(typed.begin(), typed.end(), name.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

float Channel(unsigned packed, int shift) {
    return static_cast<float>((packed >> shift) & 0xffu) / 255.0f;
}

// Takes the digits without their '#'. Any length but six or eight, or any non-hex character, gives
// nullopt.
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
        // Six digits gain an opaque alpha byte, so ffa500 becomes 0xffa500ff and both lengths
        // unpack with the same shifts.
        packed = packed << 8 | 0xffu;
    }
    return Rgba{Channel(packed, 24), Channel(packed, 16), Channel(packed, 8), Channel(packed, 0)};
}

// Walks the text once, keeping the open tags as counters and a colour stack. Writes over the runs an
// earlier parse left, so their strings keep their room.
class RunBuilder {
public:
    RunBuilder(Rgba baseColor, bool baseBold, std::vector<TextRun>& runs)
        : baseColor(baseColor), baseBold(baseBold), runs(runs) {}

    // Extends the last run when its style matches, otherwise starts another. A line-break run
    // never takes text, so "a\nb" gives three runs: a, an empty break, and b.
    void Literal(std::string_view text) {
        const bool bold = CurrentBold();
        const Rgba color = CurrentColor();
        // Tags that change nothing visible ("<b>a</b><b>b</b>") should not split the text.
        if (used == 0 || runs[used - 1].lineBreak || runs[used - 1].bold != bold ||
            runs[used - 1].color != color) {
            StartRun(bold, color, false);
        }
        runs[used - 1].text.append(text);
    }

    void LineBreak() { StartRun(CurrentBold(), CurrentColor(), true); }

    // Applies a tag's body (between '<' and '>'); false when it is not a tag this parser knows.
    bool Tag(std::string_view body) {
        if (SameName(body, "br") || SameName(body, "br/") || SameName(body, "br /")) {
            LineBreak();
            return true;
        }
        if (SameName(body, "b")) {
            // A counter rather than a flag, so in "<b><b>x</b>y</b>" the y is still bold.
            ++boldDepth;
            return true;
        }
        if (SameName(body, "/b")) {
            if (boldDepth == 0) {
                return false;
            }
            --boldDepth;
            return true;
        }
        if (SameName(body, "/color")) {
            if (colors.empty()) {
                return false;
            }
            colors.pop_back();
            return true;
        }
        if (body.size() >= 6 && SameName(body.substr(0, 6), "color=")) {
            const std::optional<Rgba> color = RichText::ParseColor(Unquoted(body.substr(6)));
            // Pushes only on success, so each stack entry stands for one accepted opening tag.
            if (color) {
                colors.push_back(*color);
            }
            return color.has_value();
        }
        return false;
    }

    // Drops the runs left over from a longer earlier text.
    void Finish() { runs.resize(used); }

private:
    static std::string_view Unquoted(std::string_view value) {
        // The size check keeps a lone quote from serving as both ends. Mismatched quotes stay in
        // the value, which then fails to parse as a colour.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            return value.substr(1, value.size() - 2);
        }
        return value;
    }

    // Reuses the slot at used when an earlier parse left one and grows the vector otherwise. Every
    // field is overwritten, since a reused slot still holds its old style.
    void StartRun(bool bold, Rgba color, bool lineBreak) {
        if (used == runs.size()) {
            runs.emplace_back();
        }
        TextRun& run = runs[used++];
        run.text.clear();
        run.bold = bold;
        run.color = color;
        run.lineBreak = lineBreak;
    }

    bool CurrentBold() const { return baseBold || boldDepth > 0; }

    Rgba CurrentColor() const {
        if (colors.empty()) {
            return baseColor;
        }
        // Only the innermost colour counts; outer ones do not blend in. A #FF000080 tag in a label
        // with alpha 0.5 draws at 128/255 * 0.5, about 0.25.
        Rgba color = colors.back();
        color.a *= baseColor.a;
        return color;
    }

    Rgba baseColor;
    bool baseBold;
    int boldDepth = 0;
    std::vector<Rgba> colors;
    std::vector<TextRun>& runs;
    // Runs below this index belong to the current parse; those from it onwards are leftovers.
    size_t used = 0;
};

void Read(std::string_view text, bool readTags, RunBuilder& builder) {
    // Characters that may start something other than plain text.
    const std::string_view special = readTags ? "<\n" : "\n";
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\n') {
            builder.LineBreak();
            ++at;
            continue;
        }
        if (readTags && c == '<') {
            // Stopping at another '<' leaves a stray one as text while the tag after it still
            // works: in "a < <b>c</b>" only the first '<' is literal.
            const size_t close = text.find_first_of("<>", at + 1);
            if (close != std::string_view::npos && text[close] == '>' &&
                builder.Tag(text.substr(at + 1, close - at - 1))) {
                at = close + 1;
                continue;
            }
        }
        // The search starts past the current character, so a refused '<' is consumed as text and
        // the loop always advances. For "<x>hi" the whole string becomes one literal.
        const size_t end = std::min(text.find_first_of(special, at + 1), text.size());
        builder.Literal(text.substr(at, end - at));
        at = end;
    }
    builder.Finish();
}

}  // namespace

std::optional<Rgba> RichText::ParseColor(std::string_view value) {
    if (value.starts_with('#')) {
        return ParseHex(value.substr(1));
    }
    for (const NamedColor& named : namedColors) {
        if (SameName(value, named.name)) {
            // Table values have no alpha byte, so red sits at shift 16 here, not 24 as in
            // ParseHex.
            return Rgba{Channel(named.rgb, 16), Channel(named.rgb, 8), Channel(named.rgb, 0), 1.0f};
        }
    }
    return std::nullopt;
}

// text must not view a string inside runs, because those strings are cleared and rewritten while
// text is still being read.
void RichText::Parse(std::string_view text, Rgba baseColor, bool baseBold, std::vector<TextRun>& runs) {
    RunBuilder builder(baseColor, baseBold, runs);
    Read(text, true, builder);
}

void RichText::SplitLines(std::string_view text, Rgba color, bool bold, std::vector<TextRun>& runs) {
    RunBuilder builder(color, bold, runs);
    Read(text, false, builder);
}

}  // namespace engine
