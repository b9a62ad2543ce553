#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallyfold {

// What the screen shows, as the front end prints it.
//
// Text form (two spaces of indent per level; scenario tests read it):
//
//   screen
//     dialog NAME                   one per open screen, front-most first
//       label TEXT                  its visible labels, in hierarchy order
//       button NAME                 its buttons (the object's name), in hierarchy order
//       button NAME (not interactable)
//     tappable NAME                 3D objects that take taps
//     notice TEXT                   things shown over the game (an ad, ...)
//
// A label is an active text with a non-empty string that is not fully transparent and
// not clipped away by a mask; a button is an active, enabled button not clipped away.
// Line breaks, tabs and backslashes in a text are written as \n, \t and \\, so every
// item is one line. A screen with nothing open is the single line "screen".
struct ScreenReport {
    struct Button {
        std::string name;
        bool interactable = true;
    };
    struct Dialog {
        std::string name;
        std::vector<std::string> labels;
        std::vector<Button> buttons;
    };

    std::vector<Dialog> dialogs;
    std::vector<std::string> tappables;
    std::vector<std::string> notices;

    std::string Text() const;

    const Dialog* FindDialog(std::string_view name) const;
    // Searches every dialog.
    const Button* FindButton(std::string_view name) const;
    bool HasLabel(std::string_view text) const;
    std::vector<std::string> DialogNames() const;
};

// Key and value lines of the `state` command, in order.
using StateLines = std::vector<std::pair<std::string, std::string>>;

// Text form:
//
//   state
//     KEY VALUE
std::string StateText(const StateLines& lines);

// A text on one line: \n, \r, \t and \ escaped.
std::string OneLine(std::string_view text);

}  // namespace tallyfold
