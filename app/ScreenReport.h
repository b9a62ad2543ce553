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
//       label TEXT                  a visible label that belongs to no button
//       button NAME: TEXT | TEXT    a button by the name to type, with its own texts (those
//                                   its NAME repeats left out), then its marks:
//         (on) (off)                  a switch's state
//         (off screen)                its point is outside the screen or scrolled out of view
//         (not interactable: WHY)     it does not answer now (WHY when the screen tells)
//       field NAME: "TEXT" (type: RULES)  an input field with its text and what it takes
//                                   ("text", "number", "letters and digits", then ", at most
//                                   N characters"); (editing) while it is being typed into,
//                                   and the marks of a button
//     tappable NAME                 3D objects that take taps
//     tappable NAME (drag X0 Y0 X1 Y1)  one that is dragged, with the command to type
//     notice TEXT                   things shown over the game (an ad, ...)
//
// Labels and buttons come in hierarchy order. A label is an active text with a non-empty
// string that is not fully transparent and not clipped away by a mask; a button is an
// active, enabled button not clipped away. Line breaks, tabs and backslashes in a text are
// written as \n, \t and \\, so every item is one line. A screen with nothing open is the
// single line "screen".
struct ScreenReport {
    struct Button {
        std::string name;  // the name to type: the object's, numbered when repeated
        bool interactable = true;
        std::vector<std::string> texts = {};  // its own labels and those of its row
        std::string state = {};               // a switch's "on" or "off"
        std::string whyNot = {};              // why it is not interactable, when the screen tells
        bool offScreen = false;
        std::string title = {};  // the row's words the name was made from, when shared
        bool field = false;      // an input field: its text and rules follow
        std::string value = {};
        std::string rules = {};
    };
    struct Dialog {
        std::string name;
        std::vector<std::string> labels;  // every visible label, also those of buttons
        std::vector<Button> buttons;
        // The listing in hierarchy order: a label of no button (its index in `labels`) or a
        // button (its index in `buttons`). Empty: every label, then every button.
        struct Entry {
            bool button = false;
            size_t index = 0;
        };
        std::vector<Entry> entries = {};
    };

    std::vector<Dialog> dialogs;
    std::vector<std::string> tappables;
    std::vector<std::string> drags;  // per tappable: its drag command, or empty
    std::vector<std::string> notices;

    std::string Text() const;
    // One button's or field's line without its indent ("button NAME: TEXT | TEXT (marks)").
    static std::string ButtonLine(const Button& button);

    const Dialog* FindDialog(std::string_view name) const;
    // Searches every dialog.
    const Button* FindButton(std::string_view name) const;
    // Any visible label, also one of a button.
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

// A listing with every run of digits as one '#': what is left when countdowns and counters
// tick. The screen is printed again only when this changes.
std::string ScreenShape(std::string_view text);
// The items of `now` that differ from `shown` (a listing of the same shape), each without its
// indent and kind word ("label 00:04:58" reads "00:04:58"), joined by "; ".
std::string TickingStatus(std::string_view shown, std::string_view now);

// A text on one line: \n, \r, \t and \ escaped.
std::string OneLine(std::string_view text);

}  // namespace tallyfold
