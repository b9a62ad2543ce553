#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "platform/core/Input.h"

namespace tallyfold {

enum class CommandKind {
    Tap,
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
    std::string target;  // tap; the file of a screenshot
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

enum class LineRead { Line, End, TooLong };
// Reads one line (without its line end) of at most kMaxLineBytes; a longer line is not read
// further. End when the input has no more lines.
LineRead ReadScriptLine(std::istream& in, std::string& line);

// The duration of a drag when the line gives none.
constexpr double kDefaultDragSeconds = 0.3;

}  // namespace tallyfold
