#include "app/ScreenReport.h"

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
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string ScreenReport::Text() const {
    std::string out = "screen\n";
    for (const Dialog& d : dialogs) {
        out += "  dialog " + OneLine(d.name) + "\n";
        for (const auto& l : d.labels) out += "    label " + OneLine(l) + "\n";
        for (const auto& b : d.buttons)
            out += "    button " + OneLine(b.name) + (b.interactable ? "" : " (not interactable)") +
                   "\n";
    }
    for (const auto& t : tappables) out += "  tappable " + OneLine(t) + "\n";
    for (const auto& n : notices) out += "  notice " + OneLine(n) + "\n";
    return out;
}

const ScreenReport::Dialog* ScreenReport::FindDialog(std::string_view name) const {
    for (const Dialog& d : dialogs)
        if (d.name == name) return &d;
    return nullptr;
}

const ScreenReport::Button* ScreenReport::FindButton(std::string_view name) const {
    for (const Dialog& d : dialogs)
        for (const Button& b : d.buttons)
            if (b.name == name) return &b;
    return nullptr;
}

bool ScreenReport::HasLabel(std::string_view text) const {
    for (const Dialog& d : dialogs)
        for (const auto& l : d.labels)
            if (l == text) return true;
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
