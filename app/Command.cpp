/*
 * Turns text lines into commands and reads whole scripts of them. CheckScript pulls lines through
 * ReadScriptLine, hands them to ParseCommandLine and stops at the first bad one, so a caller can
 * refuse a script before running any of it. ParseCommandLine splits a line into words, picks a
 * branch by the lower-cased first word and fills one Command or an error message. Outside text
 * goes through Excerpt before it is quoted in a message. Nothing here runs a command or keeps
 * state between calls.
 */
#include "app/Command.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace tallyfold {

namespace {

// Includes the carriage return, so a script with CRLF line ends parses: ReadScriptLine leaves the
// \r on the line and Trim takes it off.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The result is a view into the caller's characters and is valid only as long as they are.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A run of blanks counts as one separator, so no word is ever empty. The words are views into s,
// not copies.
std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        size_t start = i;
        while (i < s.size() && !IsBlank(s[i])) ++i;
        // With blanks at the end of s the scan stops at start, and this test keeps an empty word
        // out.
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// Takes a number only if it fills the whole of s: "0.5" passes, "0.5x" and "" do not.
bool ParseNumber(std::string_view s, double& out) {
    // std::from_chars does not accept a leading plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads "inf" and "nan", which isfinite turns away; a NaN would otherwise slip
    // through the callers' range checks, since its comparisons are false.
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Works byte by byte; the cast to unsigned char is needed because std::tolower is undefined for
// negative values other than EOF.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The limits are whole numbers, since the error message prints them cast to an integer: a pause
// too long is told "from 0 to 315360000".
constexpr double kMaxWait = 86400;            // one day of frames
constexpr double kMaxPause = 3650 * 86400.0;  // ten years in the background
constexpr double kMaxDrag = 60;

}  // namespace

// A kind that is not listed counts as a report, so a new command that changes the game has to be
// added here.
bool IsAction(CommandKind kind) {
    switch (kind) {
        case CommandKind::Tap:
        case CommandKind::Type:
        case CommandKind::Press:
        case CommandKind::Release:
        case CommandKind::Drag:
        case CommandKind::Key:
        case CommandKind::Wait:
        case CommandKind::Pause:
        case CommandKind::CloseAd:
        case CommandKind::Network:
        case CommandKind::ConfirmPurchase:
        case CommandKind::CancelPurchase:
            return true;
        default:
            return false;
    }
}

// Only the command word ignores case; fixed arguments are compared as typed, so "AD close" is
// accepted and "ad CLOSE" is refused. On an error the command may be half filled, so the status
// has to be checked before it is used.
ParsedLine ParseCommandLine(std::string_view line) {
    ParsedLine r;
    std::string_view text = Trim(line);
    // The status is still Empty at this point. Past this line the text has at least one word,
    // which makes words[0] below valid.
    if (text.empty() || text.front() == '#') return r;
    // The message is taken by value, so fail(r.error) copies the text before r.error is assigned
    // again. The lambda returns a copy of r for the caller to return.
    auto fail = [&](std::string message) {
        r.status = ParsedLine::Status::Error;
        r.error = std::move(message);
        return r;
    };
    // The words are views into the line, and whatever outlives the call is copied into a
    // std::string in the command.
    auto words = Split(text);
    std::string word = Lower(words[0]);
    std::vector<std::string_view> args(words.begin() + 1, words.end());
    Command& c = r.command;

    // Fills r.error and leaves the status alone; the branch that called it turns false into an
    // Error through fail. The value goes to out only after it passed.
    auto fraction = [&](std::string_view s, const char* what, float& out) {
        double v;
        if (!ParseNumber(s, v) || v < 0 || v > 1) {
            r.error = std::string(what) + " must be a number from 0 to 1, not '" + Excerpt(s) + "'";
            return false;
        }
        out = static_cast<float>(v);
        return true;
    };
    // Both ends of the range are allowed, so "wait 0" is valid.
    auto seconds = [&](std::string_view s, double max, double& out) {
        double v;
        if (!ParseNumber(s, v) || v < 0 || v > max) {
            r.error = "SECONDS must be a number from 0 to " +
                      std::to_string(static_cast<long long>(max)) + ", not '" + Excerpt(s) + "'";
            return false;
        }
        out = v;
        return true;
    };
    auto noArgs = [&]() {
        if (args.empty()) return true;
        r.error = Excerpt(word) + " takes no arguments";
        return false;
    };

    if (word == "tap") {
        // Takes the rest of the line instead of the split words, so blanks inside a target
        // survive: tap "Buy Pack" gives Buy Pack, with or without the quotes.
        std::string_view target = Trim(text.substr(words[0].size()));
        // A lone quote is both the first and the last character; without the size test the length
        // of the substring would wrap below zero.
        if (target.size() >= 2 && target.front() == '"' && target.back() == '"')
            target = target.substr(1, target.size() - 2);
        if (target.empty()) return fail("tap needs a target: tap TARGET");
        c.kind = CommandKind::Tap;
        c.target = std::string(target);
    } else if (word == "type") {
        // The optional field name is not split off here; field and text stay together in target.
        // Quotes are kept, unlike for tap.
        std::string_view rest = Trim(text.substr(words[0].size()));
        if (rest.empty()) return fail("type needs a text: type [FIELD] TEXT");
        c.kind = CommandKind::Type;
        c.target = std::string(rest);
    } else if (word == "press" || word == "release") {
        c.kind = word == "press" ? CommandKind::Press : CommandKind::Release;
        if (args.size() != 2) return fail(word + " needs X and Y: " + word + " X Y");
        // The checks run from left to right and stop at the first failure, so the message names
        // the first bad argument.
        if (!fraction(args[0], "X", c.x0) || !fraction(args[1], "Y", c.y0)) return fail(r.error);
    } else if (word == "drag") {
        c.kind = CommandKind::Drag;
        if (args.size() != 4 && args.size() != 5)
            return fail("drag needs X0 Y0 X1 Y1 and may take SECONDS: drag X0 Y0 X1 Y1 [SECONDS]");
        if (!fraction(args[0], "X0", c.x0) || !fraction(args[1], "Y0", c.y0) ||
            !fraction(args[2], "X1", c.x1) || !fraction(args[3], "Y1", c.y1))
            return fail(r.error);
        // Set before the optional argument is read, so a line with four numbers keeps the default.
        c.seconds = kDefaultDragSeconds;
        if (args.size() == 5 && !seconds(args[4], kMaxDrag, c.seconds)) return fail(r.error);
    } else if (word == "key") {
        c.kind = CommandKind::Key;
        if (args.size() != 1) return fail("key needs a key name: key NAME");
        // None is the mark of an unknown name, so it can never be asked for as a key.
        c.key = platform::KeyCodeFromName(args[0]);
        if (c.key == platform::KeyCode::None)
            return fail("unknown key '" + Excerpt(args[0]) +
                        "' (keys: 0-9, a-z, space, return, escape, backspace, tab, up, down, "
                        "left, right)");
    } else if (word == "wait" || word == "pause") {
        c.kind = word == "wait" ? CommandKind::Wait : CommandKind::Pause;
        if (args.size() != 1) return fail(word + " needs SECONDS: " + word + " SECONDS");
        // The two words share the parsing but not the limit: one day for wait, ten years for
        // pause.
        if (!seconds(args[0], word == "wait" ? kMaxWait : kMaxPause, c.seconds))
            return fail(r.error);
    } else if (word == "ad") {
        if (args.size() != 1 || args[0] != "close") return fail("ad takes one word: ad close");
        c.kind = CommandKind::CloseAd;
    } else if (word == "network") {
        if (args.size() != 1 || (args[0] != "on" && args[0] != "off"))
            return fail("network takes one word: network on|off");
        c.kind = CommandKind::Network;
        c.on = args[0] == "on";
    } else if (word == "purchase") {
        if (args.size() != 1 || (args[0] != "confirm" && args[0] != "cancel"))
            return fail("purchase takes one word: purchase confirm|cancel");
        c.kind = args[0] == "confirm" ? CommandKind::ConfirmPurchase : CommandKind::CancelPurchase;
    } else if (word == "screen") {
        c.kind = CommandKind::Screen;
        if (!noArgs()) return fail(r.error);
    } else if (word == "screenshot") {
        // The rest of the line is used as for tap, so a file name may contain blanks without
        // quotes.
        std::string_view file = Trim(text.substr(words[0].size()));
        if (file.size() >= 2 && file.front() == '"' && file.back() == '"')
            file = file.substr(1, file.size() - 2);
        if (file.empty()) return fail("screenshot needs a file: screenshot FILE");
        c.kind = CommandKind::Screenshot;
        c.target = std::string(file);
    } else if (word == "state") {
        c.kind = CommandKind::State;
        if (!noArgs()) return fail(r.error);
    } else if (word == "help") {
        c.kind = CommandKind::Help;
        if (!noArgs()) return fail(r.error);
    } else if (word == "quit") {
        c.kind = CommandKind::Quit;
        if (!noArgs()) return fail(r.error);
    } else {
        // Quotes the word as it was typed, not its lower-case form.
        return fail("unknown command '" + Excerpt(words[0]) + "' (type help for the commands)");
    }
    // The one place that sets Ok; a branch that returns earlier without fail would report its line
    // as Empty.
    r.status = ParsedLine::Status::Ok;
    return r;
}

// Walks the text one UTF-8 character at a time. An escape counts as one character although it
// prints up to four, so the result can reach 4 * 80 bytes plus the three dots.
std::string Excerpt(std::string_view text) {
    std::string out;
    size_t characters = 0;
    size_t i = 0;
    while (i < text.size()) {
        // Tested only while text remains, so exactly 80 characters come out whole and the dots
        // appear from the 81st on.
        if (characters == kExcerptLength) {
            out += "...";
            break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        // The lead byte gives the length: 0xc3 starts two bytes, 0xe2 three, 0xf0 four. A stray
        // continuation byte such as 0x80 keeps length 1 and is escaped below.
        if (c >= 0xc0 && c < 0xf8) length = c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        // A lead byte without its continuation bytes is shown escaped, as a single character.
        for (size_t k = 1; k < length; ++k)
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80)
                length = 0;
        // A broken sequence arrives here with length 0 and so falls through to the escapes.
        if (length == 1 && c >= 0x20 && c != 0x7f && c != '\\' && c < 0x80) {
            out += static_cast<char>(c);
        } else if (length > 1) {
            out.append(text.substr(i, length));
        } else {
            // Moves on by one byte only, so the bytes after a bad lead byte are judged on their
            // own: 0xc3 followed by "a" gives \xc3a.
            length = 1;
            static constexpr char kHex[] = "0123456789abcdef";
            switch (c) {
                case '\n':
                    out += "\\n";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                default:
                    out += "\\x";
                    // The high four bits and then the low four: byte 0x1b is written as \x1b.
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
            }
        }
        i += length;
        ++characters;
    }
    return out;
}

// Reads from the stream buffer byte by byte, so an endless line costs no more memory than the
// limit. For a line that is too long, line holds its first kMaxLineBytes bytes.
LineRead ReadScriptLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!buffer || !in.good()) return LineRead::End;
    // Tells an empty last line from the end: "quit" without a line end is still a Line, while end
    // of input right after a line end is End.
    bool any = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return any ? LineRead::Line : LineRead::End;
        }
        any = true;
        if (c == '\n') return LineRead::Line;
        // Comes after the line-end test, so a line of exactly 4096 bytes is accepted and the
        // 4097th byte makes it too long. The rest of that line stays in the stream, so the caller
        // should stop there.
        if (line.size() == kMaxLineBytes) return LineRead::TooLong;
        line += static_cast<char>(c);
    }
}

// On an error, lines still holds the commands before the bad one, so badLine has to be looked at
// first.
CheckedScript CheckScript(std::istream& in) {
    CheckedScript script;
    std::string line;
    int number = 0;
    for (LineRead read; (read = ReadScriptLine(in, line)) != LineRead::End;) {
        // Counts blank and comment lines too, so the numbers match those of a text editor.
        ++number;
        if (read == LineRead::TooLong) {
            script.badLine = number;
            script.error =
                "longer than " + std::to_string(kMaxLineBytes) + " bytes: '" + Excerpt(line) + "'";
            return script;
        }
        ParsedLine p = ParseCommandLine(line);
        if (p.status == ParsedLine::Status::Empty) continue;
        if (p.status == ParsedLine::Status::Error) {
            script.badLine = number;
            script.error = p.error;
            return script;
        }
        script.lines.push_back({number, std::move(p.command)});
    }
    return script;
}

// The text is written by hand: commands, limits and the 0.3 s of a drag have to be kept in step
// with ParseCommandLine and the constants.
std::string CommandHelp() {
    return "commands:\n"
           "  tap TARGET                 tap a button (by name or path), a label (by its text)\n"
           "                             or a 3D object (by name)\n"
           "  type [FIELD] TEXT          fill a field (field FIELD: ...) with TEXT, as typed on\n"
           "                             the device; without FIELD, the field last tapped\n"
           "  press X Y                  put the finger down at X Y\n"
           "  release X Y                lift the finger at X Y\n"
           "  drag X0 Y0 X1 Y1 [SECONDS] press, move and release (default 0.3 s)\n"
           "  key NAME                   press a key (0-9, a-z, space, return, escape, ...)\n"
           "  wait SECONDS               let time pass at once (at the prompt of a terminal it\n"
           "                             also passes by itself; a script has only waits)\n"
           "  pause SECONDS              send the app to the background for a while\n"
           "  ad close                   close the ad on show before it ends\n"
           "  network on|off             switch the device's network (--offline starts off)\n"
           "  purchase confirm|cancel    answer the store's purchase screen\n"
           "  screen                     show what is on the screen\n"
           "  screenshot FILE            save a picture of the screen as PNG\n"
           "  state                      show the time and the player's counters\n"
           "  help                       show this text\n"
           "  quit                       leave\n"
           "X and Y are fractions of the screen from its top-left corner (0 0) to its\n"
           "bottom-right corner (1 1).\n"
           "\n"
           "targets of tap, as the screen lists them:\n"
           "  NAME                       a button (button NAME: ...), or a 3D object (tappable\n"
           "                             NAME: ...); case does not matter when only one fits\n"
           "  NAME #N                    the Nth of several buttons of that name, as listed\n"
           "  TEXT                       the button or object showing that label text\n"
           "  PARENT/NAME                a path of object names, from the screen's root down\n"
           "                             (Canvas/Dialogs/HomeUI/Bottom/BuyPack), or its end\n"
           "                             (Bottom/BuyPack)\n"
           "  \"...\"                      quotes around a target are dropped\n"
           "A tappable listed with (drag X0 Y0 X1 Y1) is dragged: type that command.\n"
           "While a full-screen ad shows, tap, type, press, release, drag and key are refused.\n"
           "Refused commands (no such target, not tapped, ...) change nothing; a script that\n"
           "had any ends with exit status 3.\n";
}

}  // namespace tallyfold
