/*
 * Turns the argument list into a ProgramOptions and holds the usage and version texts.
 * ParseOptions walks the arguments once from left to right, splits a --name=value argument at its
 * first '=', and lets one branch of a single chain store the result straight into the caller's
 * struct. The first bad argument ends the walk with false and a message, so the options before it
 * have already been written. Nothing is printed here: RunProgram shows the message, and answers
 * --help and --version once the whole command line has parsed.
 */
#include "app/Options.h"

#include <charconv>

#ifndef TALLYFOLD_VERSION
// A build may define the version itself; this value fills in when it does not.
#define TALLYFOLD_VERSION "0.0.0"
#endif

namespace tallyfold {

const char* ProgramVersion() {
    return TALLYFOLD_VERSION;
}

std::string UsageText() {
    return "usage: tallyfold [options]\n"
           "\n"
           "Plays tallyfold in the terminal; with --script FILE, or when standard input is\n"
           "not a terminal, runs the commands headlessly.\n"
           "\n"
           "options:\n"
           "  --data-dir DIR        where progress is kept (default $XDG_DATA_HOME/tallyfold,\n"
           "                        else ~/.local/share/tallyfold); created for the owner only\n"
           "  --seed N              seed of every random draw (a whole number)\n"
           "  --clock TIME          local start time, e.g. 2026-12-26T10:00:00\n"
           "  --screen WxH          screen size in pixels (default 1080x1920; 1536x2048 is a "
           "tablet)\n"
           "  --ads fill|nofill|none  how the ad network answers (default fill)\n"
           "  --offline             start with the device's network off (the command\n"
           "                        'network on|off' switches it later)\n"
           "  --script FILE         read the commands from FILE\n"
           "  --verbose             show the log on standard error as well as in\n"
           "                        tallyfold.log in the data directory\n"
           "  --help                show this text\n"
           "  --version             show the version\n"
           "\n"
           "Type 'help' at the prompt for the commands.\n"
           "\n"
           "exit status: 0 when the commands ran, 1 when the data directory cannot be used,\n"
           "2 for a bad command line or script line, 3 when the script ran but a command\n"
           "of it was refused (no such target, not tapped, ...).\n";
}

namespace {

// Splits at the first x or X and reads both sides: "1080x1920" gives 1080 and 1920. "1080" has no
// separator and fails, and "1080x1920x2" fails because its second part, "1920x2", is not read to
// its end. The width is stored before the height is looked at, so w can be changed even when the
// result is false.
bool ParseScreen(const std::string& v, int& w, int& h) {
    auto x = v.find_first_of("xX");
    if (x == std::string::npos) return false;
    // from_chars stops at the first character that is no digit, so comparing p with the end
    // refuses "12px". A number too large for int comes back as an error code, and a negative one
    // parses but fails the test for more than 0. 16384 itself is accepted.
    auto num = [](std::string_view s, int& out) {
        if (s.empty()) return false;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && out > 0 && out <= 16384;
    };
    std::string_view sv(v);
    return num(sv.substr(0, x), w) && num(sv.substr(x + 1), h);
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, ProgramOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        if (arg.rfind("--", 0) == 0) {
            // The first '=' splits, so "--data-dir=/a=b" keeps "/a=b" as its value. An argument
            // with a single dash is not split and is reported whole.
            if (auto eq = arg.find('='); eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                // Tells "--seed=" from "--seed": value is empty in both, but the first was given a
                // value and must not take the next argument.
                inlineValue = true;
            }
        }
        auto flag = [&](bool& target) {
            if (inlineValue) {
                error = "option " + arg + " takes no value";
                return false;
            }
            target = true;
            return true;
        };
        // Advancing i makes the loop skip the argument used as the value. It is taken whatever it
        // looks like, so "--script --verbose" names a file called "--verbose".
        auto takeValue = [&]() {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };

        if (arg == "--help") {
            if (!flag(out.help)) return false;
        } else if (arg == "--version") {
            if (!flag(out.version)) return false;
        } else if (arg == "--verbose") {
            if (!flag(out.verbose)) return false;
        } else if (arg == "--offline") {
            if (!flag(out.offline)) return false;
        } else if (arg == "--data-dir") {
            if (!takeValue()) return false;
            // An empty path in the options means the default place, so an empty value is refused
            // instead of being taken for that.
            if (value.empty()) {
                error = "--data-dir needs a directory";
                return false;
            }
            out.dataDir = value;
        } else if (arg == "--seed") {
            if (!takeValue()) return false;
            uint64_t seed = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            // The whole value must be digits: "12abc" stops early, "-1" does not parse as
            // unsigned, and 18446744073709551616 is one past the range. A seed of 0 is valid and
            // differs from no seed, because out.seed is an optional.
            if (value.empty() || ec != std::errc() || p != value.data() + value.size()) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, not '" +
                        value + "'";
                return false;
            }
            out.seed = seed;
        } else if (arg == "--clock") {
            if (!takeValue()) return false;
            // Parsed into a local, so a bad time leaves out.clock as it was.
            platform::DateTime t;
            if (!platform::DateTime::TryParseIso(value, t)) {
                error = "--clock needs a time like 2026-12-26T10:00:00, not '" + value + "'";
                return false;
            }
            out.clock = t;
        } else if (arg == "--screen") {
            if (!takeValue()) return false;
            if (!ParseScreen(value, out.screenWidth, out.screenHeight)) {
                error =
                    "--screen needs WIDTHxHEIGHT in pixels (1 to 16384), like 1080x1920, not '" +
                    value + "'";
                return false;
            }
        } else if (arg == "--ads") {
            if (!takeValue()) return false;
            if (value == "fill")
                out.ads = AdsMode::Fill;
            else if (value == "nofill")
                out.ads = AdsMode::NoFill;
            else if (value == "none")
                out.ads = AdsMode::None;
            else {
                error = "--ads needs fill, nofill or none, not '" + value + "'";
                return false;
            }
        } else if (arg == "--script") {
            if (!takeValue()) return false;
            // As with the data directory, an empty path has a meaning of its own here, standard
            // input, and may not come from the user's value.
            if (value.empty()) {
                error = "--script needs a file";
                return false;
            }
            out.script = value;
        } else if (arg.rfind("-", 0) == 0) {
            // One leading dash is enough to land here, so "-h" and a lone "-" are reported as
            // unknown options, while a bare word gets the other message.
            error = "unknown option '" + arg + "'";
            return false;
        } else {
            error = "unexpected argument '" + arg + "'";
            return false;
        }
    }
    return true;
}

}  // namespace tallyfold
