#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Input.h"

namespace tallyfold {

enum class CommandKind {
    Tap,
    Type,
    Press,
    Release,
    Drag,
    Key,
    Wait,
    Pause,
    CloseAd,
    Network,
    ConfirmPurchase,
    CancelPurchase,
    Screen,
    Screenshot,
    State,
    Help,
    Quit
};

// One line of the command language. Coordinates are screen fractions 0..1 from the
// top-left corner as a person reads the screen.
struct Command {
    CommandKind kind = CommandKind::Screen;
    std::string target;  // tap; type (the rest of its line); the file of a screenshot
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double seconds = 0;  // drag (its duration), wait, pause
    platform::KeyCode key = platform::KeyCode::None;
    bool on = false;  // network
};

struct ParsedLine {
    enum class Status { Empty, Ok, Error };
    Status status = Status::Empty;
    Command command;
    std::string error;
};

// Parses one line: a command word (any case) and its arguments separated by blanks.
// Blank lines and lines starting with '#' are Empty. `tap` takes the rest of the line as
// its target (surrounding double quotes are removed).
ParsedLine ParseCommandLine(std::string_view line);

// Actions change the game (and are followed by a settle); the others only report.
bool IsAction(CommandKind kind);

std::string CommandHelp();

// A piece of outside text fit for a message: at most kExcerptLength characters (never
// splitting one; "..." marks a cut) with control characters escaped (\n, \t, \x01, ...).
std::string Excerpt(std::string_view text);
constexpr size_t kExcerptLength = 80;

// The longest script line, in bytes, without its line end.
constexpr size_t kMaxLineBytes = 4096;

// A script read whole: its commands with their line numbers, or the first bad line.
struct CheckedScript {
    struct Line {
        int number = 0;
        Command command;
    };
    std::vector<Line> lines;
    int badLine = 0;  // 0: every line is sound
    std::string error;
};
// Reads and parses every line before any runs, so a bad line is found before the first
// command changes anything.
CheckedScript CheckScript(std::istream& in);

enum class LineRead { Line, End, TooLong };
// Reads one line (without its line end) of at most kMaxLineBytes; a longer line is not read
// further. End when the input has no more lines.
LineRead ReadScriptLine(std::istream& in, std::string& line);

// The duration of a drag when the line gives none.
constexpr double kDefaultDragSeconds = 0.3;

}  // namespace tallyfold
