/*
 * Turns tagged label text into a list of styled runs in one pass from left to right. Plain
 * characters gather in a pending string; when a tag is recognised, that string is emitted under
 * the style in force so far, and only then does the style change. A stack of open tags, each
 * holding the complete style inside it, lets a closing tag restore the enclosing style without
 * undoing single settings. Text that does not parse as a tag joins the pending string like any
 * other character.
 */
#include "platform/ui/RichText.h"

#include <charconv>
#include <utility>

namespace platform {

namespace {

struct NamedColor {
    std::string_view name;
    Color32 color;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", {0, 255, 255, 255}},     {"black", {0, 0, 0, 255}},
    {"blue", {0, 0, 255, 255}},       {"brown", {165, 42, 42, 255}},
    {"cyan", {0, 255, 255, 255}},     {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}},  {"green", {0, 128, 0, 255}},
    {"grey", {128, 128, 128, 255}},   {"lightblue", {173, 216, 230, 255}},
    {"lime", {0, 255, 0, 255}},       {"magenta", {255, 0, 255, 255}},
    {"maroon", {128, 0, 0, 255}},     {"navy", {0, 0, 128, 255}},
    {"olive", {128, 128, 0, 255}},    {"orange", {255, 165, 0, 255}},
    {"purple", {128, 0, 128, 255}},   {"red", {255, 0, 0, 255}},
    {"silver", {192, 192, 192, 255}}, {"teal", {0, 128, 128, 255}},
    {"white", {255, 255, 255, 255}},  {"yellow", {255, 255, 0, 255}},
};

bool ParseColor(std::string_view value, Color& out) {
    // The size check keeps a lone quote character from matching as both the opening and the
    // closing one.
    if (value.size() > 1 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return ColorUtility::TryParseHtmlString(value, out);
    // Names must match exactly, case included: red is found, Red is not.
    for (const NamedColor& n : kNamedColors)
        if (n.name == value) {
            out = n.color;
            return true;
        }
    return false;
}

// The style a tag sets, and the tag's name; false when the tag is not understood.
struct Style {
    bool hasColor = false;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;
};

// Changes only the fields the tag concerns, so a caller that passes a copy of the enclosing style
// gets nesting for free: bold inside a colour keeps the colour.
bool ApplyTag(std::string_view tag, std::string_view& name, Style& style) {
    std::size_t eq = tag.find('=');
    name = tag.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
    if (name == "b" || name == "i") {
        // These two take no value, so b=1 is refused, and so is a bare b= with nothing after it.
        if (eq != std::string_view::npos) return false;
        (name == "b" ? style.bold : style.italic) = true;
        return true;
    }
    if (name == "size") {
        int size = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value and be positive: 20 passes, while 20px, 0, -5, an
        // empty value and one too big for an int are refused.
        if (ec != std::errc() || end != value.data() + value.size() || size <= 0) return false;
        style.size = size;
        return true;
    }
    if (name == "color") {
        if (!ParseColor(value, style.color)) return false;
        style.hasColor = true;
        return true;
    }
    return false;
}

}  // namespace

std::vector<RichTextRun> ParseRichText(std::string_view text) {
    std::vector<RichTextRun> runs;
    struct Open {
        std::string_view name;
        Style style;
    };
    std::vector<Open> open;
    Style current;
    std::string pending;
    auto flush = [&] {
        // Adjacent tags leave nothing pending, which keeps empty runs out of the result.
        if (pending.empty()) return;
        RichTextRun run;
        run.text = std::move(pending);
        run.hasColor = current.hasColor;
        run.color = current.color;
        run.bold = current.bold;
        run.italic = current.italic;
        run.size = current.size;
        runs.push_back(std::move(run));
        // A moved-from string has an unspecified value, so it is cleared before it is used again.
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            pending += text[i++];
            continue;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool understood = false;
        if (!tag.empty() && tag.front() == '/') {
            if (!open.empty() && open.back().name == tag.substr(1)) {
                // The pending text was written inside the tag being closed, so it must go out
                // before the style falls back.
                flush();
                open.pop_back();
                current = open.empty() ? Style{} : open.back().style;
                understood = true;
            }
        } else {
            Style next = current;
            std::string_view name;
            if (ApplyTag(tag, name, next)) {
                flush();
                open.push_back({name, next});
                current = next;
                understood = true;
            }
        }
        if (understood) {
            i = close + 1;
        } else {
            // Takes only the '<' as text and scans on right behind it, so a valid tag that starts
            // before the same '>' is still found.
            pending += text[i++];
        }
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const RichTextRun& run : ParseRichText(text)) out += run.text;
    return out;
}

}  // namespace platform
