/*
 * Turns a filled ScreenReport into its listing, answers lookups on it and compares two listings.
 * Names, labels and values pass through OneLine on their way into the text, which keeps each item
 * on one line; TickingStatus relies on that, because it pairs two listings line by line.
 * ButtonLine does the work for buttons and fields, and Text puts its result under the dialog's
 * heading.
 */
#include "app/ScreenReport.h"

#include <algorithm>

namespace tallyfold {

std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            // Escaping the backslash itself keeps a literal backslash followed by "n" distinct
            // from a line break.
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string ScreenShape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the first digit of a run writes '#', so "9 of 10" and "10 of 10" both become "# of
        // #": a counter that gains or loses a digit keeps its shape.
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (!digit)
            out += text[i];
        else if (i == 0 || text[i - 1] < '0' || text[i - 1] > '9')
            out += '#';
    }
    return out;
}

std::string TickingStatus(std::string_view shown, std::string_view now) {
    std::string out;
    while (!now.empty()) {
        const size_t a = shown.find('\n'), b = now.find('\n');
        std::string_view was = shown.substr(0, a), is = now.substr(0, b);
        // Once `shown` runs out it stays empty, so further non-empty lines of `now` count as
        // changed.
        shown = a == std::string_view::npos ? std::string_view() : shown.substr(a + 1);
        now = b == std::string_view::npos ? std::string_view() : now.substr(b + 1);
        if (was == is) continue;
        // A line of nothing but spaces gives npos here; the min cuts that to the line's length,
        // since removing more than the view holds is undefined.
        is.remove_prefix(std::min(is.find_first_not_of(' '), is.size()));
        if (const size_t space = is.find(' '); space != std::string_view::npos)
            is.remove_prefix(space + 1);
        if (!out.empty()) out += "; ";
        out += is;
    }
    return out;
}

std::string ScreenReport::ButtonLine(const Button& b) {
    std::string out = (b.field ? "field " : "button ") + OneLine(b.name);
    // Captions that only repeat the name (without its " #N" and its row's words) are left out.
    std::string_view base = b.name;
    // Only a numeric suffix is cut: "Buy #2" becomes "Buy", while "Buy #x" stays whole.
    if (auto hash = base.rfind(" #");
        hash != std::string_view::npos && hash + 2 < base.size() &&
        base.find_first_not_of("0123456789", hash + 2) == std::string_view::npos)
        base = base.substr(0, hash);
    // With the title "Gold Pack", the name "Buy Gold Pack #2" has become "Buy Gold Pack" above and
    // is now cut to "Buy". The size test comes first because it keeps the index of the preceding
    // space in range; a name equal to its title is left alone.
    if (!b.title.empty() && base.size() > b.title.size() && base.ends_with(b.title) &&
        base[base.size() - b.title.size() - 1] == ' ')
        base = base.substr(0, base.size() - b.title.size() - 1);
    if (b.field) {
        out += ": \"" + OneLine(b.value) + "\" (type: " + b.rules + ")";
    } else {
        // The separator changes only after a text is written, so skipped captions leave no stray "
        // | ". In the example above, the texts "Buy", "Gold Pack" and "30" give "button Buy Gold
        // Pack #2: 30".
        const char* separator = ": ";
        for (const auto& t : b.texts) {
            if (t == base || (!b.title.empty() && t == b.title)) continue;
            out += separator + OneLine(t);
            separator = " | ";
        }
    }
    if (!b.state.empty()) out += " (" + OneLine(b.state) + ")";
    if (b.offScreen) out += " (off screen)";
    if (!b.interactable)
        out += b.whyNot.empty() ? " (not interactable)"
                                : " (not interactable: " + OneLine(b.whyNot) + ")";
    return out;
}

std::string ScreenReport::Text() const {
    std::string out = "screen\n";
    for (const Dialog& d : dialogs) {
        out += "  dialog " + OneLine(d.name) + "\n";
        auto label = [&](size_t i) { out += "    label " + OneLine(d.labels[i]) + "\n"; };
        auto button = [&](size_t i) { out += "    " + ButtonLine(d.buttons[i]) + "\n"; };
        if (d.entries.empty()) {
            for (size_t i = 0; i < d.labels.size(); ++i) label(i);
            for (size_t i = 0; i < d.buttons.size(); ++i) button(i);
        }
        for (const auto& e : d.entries) {
            // An index past the end of its list is skipped, so a bad entry costs one line of the
            // listing.
            if (e.button && e.index < d.buttons.size()) button(e.index);
            if (!e.button && e.index < d.labels.size()) label(e.index);
        }
    }
    for (size_t i = 0; i < tappables.size(); ++i) {
        out += "  tappable " + OneLine(tappables[i]);
        // `drags` may be shorter than `tappables`; those beyond its end print without a drag
        // command.
        if (i < drags.size() && !drags[i].empty()) out += " (" + OneLine(drags[i]) + ")";
        out += "\n";
    }
    for (const auto& n : notices) out += "  notice " + OneLine(n) + "\n";
    return out;
}

// The result points into this report, so the report must outlive it and its dialogs must not
// change meanwhile. The first match wins.
const ScreenReport::Dialog* ScreenReport::FindDialog(std::string_view name) const {
    for (const Dialog& d : dialogs)
        if (d.name == name) return &d;
    return nullptr;
}

// The name must match in full, with its " #N" if it has one.
const ScreenReport::Button* ScreenReport::FindButton(std::string_view name) const {
    for (const Dialog& d : dialogs)
        for (const Button& b : d.buttons)
            if (b.name == name) return &b;
    return nullptr;
}

// Compares with the raw texts, so a line break in `text` has to be a real one, not the escaped
// form of the listing.
bool ScreenReport::HasLabel(std::string_view text) const {
    for (const Dialog& d : dialogs) {
        for (const auto& l : d.labels)
            if (l == text) return true;
        for (const auto& b : d.buttons)
            for (const auto& t : b.texts)
                if (t == text) return true;
    }
    return false;
}

std::vector<std::string> ScreenReport::DialogNames() const {
    std::vector<std::string> out;
    for (const Dialog& d : dialogs) out.push_back(d.name);
    return out;
}

std::string StateText(const StateLines& lines) {
    std::string out = "state\n";
    for (const auto& [k, v] : lines) out += "  " + OneLine(k) + " " + OneLine(v) + "\n";
    return out;
}

}  // namespace tallyfold
