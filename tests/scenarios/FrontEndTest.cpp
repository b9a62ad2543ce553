/*
 * Exercises the text front end from two sides. Parsers, the key decoder, the report formatter, the
 * edit buffer and the log file are called directly, with inputs next to their expected results.
 * Exit statuses, messages and script handling are checked by running the program in this process,
 * either through RunMain, which captures both output streams, or through a ScenarioRunner, which
 * also supplies a temporary data directory. The environment variables and the umask belong to the
 * whole process, so a test that changes them saves the old value first and puts it back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/Command.h"
#include "app/DataDir.h"
#include "app/LineEditor.h"
#include "app/LogFile.h"
#include "app/Options.h"
#include "app/Program.h"
#include "app/ScreenReport.h"
#include "support/ScenarioRunner.h"

using namespace tallyfold;

namespace {
// Runs the program on an empty standard input, so commands can come only from a --script file.
// Both strings are replaced by what the run printed, not appended to, so a test can pass the same
// pair to several runs.
int RunMain(std::vector<std::string> args, std::string& out, std::string& err) {
    std::istringstream in;
    std::ostringstream o, e;
    int status = RunProgram(args, in, o, e, false);
    out = o.str();
    err = e.str();
    return status;
}
}  // namespace

TEST(OptionsTest, ParsesEveryOptionInBothForms) {
    ProgramOptions o;
    std::string error;
    // The list alternates between a value given as the next argument and one joined with '='. The
    // assert ends the test on a refusal and prints the parser's own message.
    ASSERT_TRUE(ParseOptions({"--data-dir", "/tmp/x", "--seed=42", "--clock", "2026-12-26T10:00:00",
                              "--screen=1536x2048", "--ads", "nofill", "--script", "s.txt"},
                             o, error))
        << error;
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    // The clock is optional, so the test stops here when it is unset instead of dereferencing it
    // on the next line.
    ASSERT_TRUE(o.clock);
    EXPECT_EQ(o.clock->ToIsoString(), "2026-12-26T10:00:00");
    EXPECT_EQ(o.screenWidth, 1536);
    EXPECT_EQ(o.screenHeight, 2048);
    EXPECT_EQ(o.ads, AdsMode::NoFill);
    EXPECT_EQ(o.script, "s.txt");
}

// Each row pairs a refused command line with a part of the message it must print. The message is
// looked up as a substring, so text around it does not matter.
TEST(OptionsTest, BadCommandLinesExitTwoWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Numbers must use up the whole argument: "12abc" starts with digits and is still refused.
    // "0x100" has the right form but a width of 0, and "99999x100" a width that is too large; both
    // get the same message as "1080", which has no height at all. The last row is well formed and
    // fails on the script's path.
    std::vector<Case> cases = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--seed"}, "option --seed needs a value"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--seed", "12abc"}, "--seed needs a whole number"},
        {{"--clock", "tomorrow"}, "--clock needs a time like 2026-12-26T10:00:00"},
        {{"--screen", "1080"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "0x100"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "99999x100"}, "--screen needs WIDTHxHEIGHT"},
        {{"--ads", "maybe"}, "--ads needs fill, nofill or none"},
        {{"--help=yes"}, "option --help takes no value"},
        {{"extra"}, "unexpected argument 'extra'"},
        {{"--script", "/nonexistent/script.txt", "--data-dir", "/tmp"},
         "cannot read script /nonexistent/script.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::string out, err;
        EXPECT_EQ(RunMain(c.args, out, err), 2);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // Messages go to the error stream alone, so a reader of the normal output does not take
        // one for a result.
        EXPECT_TRUE(out.empty());
    }
}

TEST(OptionsTest, HelpAndVersion) {
    std::string out, err;
    EXPECT_EQ(RunMain({"--help"}, out, err), 0);
    for (const char* word : {"--data-dir", "--seed", "--clock", "--screen", "--ads", "--script",
                             "--help", "--version"})
        EXPECT_NE(out.find(word), std::string::npos) << word;
    // The help text is gone from out after this run, which the exact comparison below relies on.
    EXPECT_EQ(RunMain({"--version"}, out, err), 0);
    EXPECT_EQ(out, std::string("tallyfold ") + ProgramVersion() + "\n");
}

TEST(OptionsTest, ScriptFileRuns) {
    ScenarioRunner run;  // for its temporary directory
    // An ofstream does not create the folder it writes into, so the folder has to exist before the
    // script is written.
    std::filesystem::create_directories(run.dataDir());
    auto script = run.dataDir() / "start.txt";
    {
        // The stream lives in its own block, so the text is flushed and the file closed before the
        // program reads it.
        std::ofstream f(script);
        f << "wait 1\nstate\n";
    }
    std::string out, err;
    // The program gets a subfolder as its data directory, which keeps its files apart from the
    // script.
    EXPECT_EQ(RunMain({"--data-dir", (run.dataDir() / "d").string(), "--script", script.string()},
                      out, err),
              0)
        << err;
    // The two leading spaces and the line end make this match one whole line of the state report;
    // "gold 100" would not pass.
    EXPECT_NE(out.find("  gold 10\n"), std::string::npos) << out;
}

// Walks through the three cases in turn: an absolute XDG_DATA_HOME wins, a relative one falls back
// to HOME, and so does an unset one.
TEST(DataDirTest, DefaultFollowsXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied before the first setenv, because a pointer from getenv may no longer
    // be valid once the environment changes. After this the pointers serve only to tell whether a
    // variable was set.
    std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(DefaultDataDir(), "/data/xdg/tallyfold");
    ::setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored
    EXPECT_EQ(DefaultDataDir(), "/home/someone/.local/share/tallyfold");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultDataDir(), "/home/someone/.local/share/tallyfold");
    // XDG_DATA_HOME has just been unset, so nothing is left to do for it when it was not set at
    // the start.
    if (savedXdg) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    if (savedHome) ::setenv("HOME", home.c_str(), 1);
}

TEST(DataDirTest, CreatesMissingDirectoriesForTheOwnerOnly) {
    ScenarioRunner run;
    auto parent = run.dataDir().parent_path();
    auto dir = parent / "a" / "b" / "tallyfold";
    std::string error;
    ::mode_t old = ::umask(0);
    // With a umask of 0 the system removes no permission bits, so the 0700 expected below has to
    // come from EnsureDataDir and not from the settings of whoever runs the test.
    ASSERT_TRUE(EnsureDataDir(dir, error)) << error;
    ::umask(old);
    // The intermediate directories are checked as well as the last one, since all three were
    // missing before the call.
    for (auto p : {parent / "a", parent / "a" / "b", dir}) {
        struct stat st {};
        ASSERT_EQ(::stat(p.c_str(), &st), 0);
        // The mask keeps the permission bits and drops the file type, which st_mode also holds.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
    }
    // An existing directory is used as it is.
    ::chmod((parent / "a").c_str(), 0755);
    // The mode was changed to 0755 just before, which differs from the 0700 of a new directory, so
    // a call that reset the mode would show up below.
    ASSERT_TRUE(EnsureDataDir(parent / "a", error));
    struct stat st {};
    ::stat((parent / "a").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    // A file in the way is an error.
    std::ofstream(parent / "file").put('x');
    EXPECT_FALSE(EnsureDataDir(parent / "file", error));
    EXPECT_NE(error.find("not a directory"), std::string::npos);
}

TEST(CommandTest, ParsesTheCommandLanguage) {
    // Parses a line that should be good and hands back its command. It uses EXPECT because the
    // ASSERT macros return without a value and so cannot stand in a function that returns one.
    auto ok = [](std::string_view line) {
        ParsedLine p = ParseCommandLine(line);
        EXPECT_EQ(p.status, ParsedLine::Status::Ok) << line << ": " << p.error;
        return p.command;
    };
    EXPECT_EQ(ParseCommandLine("   ").status, ParsedLine::Status::Empty);
    EXPECT_EQ(ParseCommandLine("  # a comment").status, ParsedLine::Status::Empty);
    // The command word is matched in any case. The blanks around the argument and the carriage
    // return of a Windows line end are dropped, while the single space inside "plays: 0" stays.
    Command tap = ok("TAP   plays: 0  \r");
    EXPECT_EQ(tap.kind, CommandKind::Tap);
    EXPECT_EQ(tap.target, "plays: 0");
    // Quotes around a target are taken off.
    EXPECT_EQ(ok("tap \"Buy now\"").target, "Buy now");
    Command drag = ok("drag 0 0.25 1 0.75");
    EXPECT_EQ(drag.kind, CommandKind::Drag);
    // The numbers are x0, y0, x1 and y1 in that order, so 0.25 is the y of the start. A fifth
    // number would be the duration; without it the default applies.
    EXPECT_FLOAT_EQ(drag.y0, 0.25f);
    EXPECT_DOUBLE_EQ(drag.seconds, kDefaultDragSeconds);
    EXPECT_DOUBLE_EQ(ok("drag 0 0 1 1 2.5").seconds, 2.5);
    EXPECT_EQ(ok("key Escape").key, platform::KeyCode::Escape);
    EXPECT_DOUBLE_EQ(ok("wait 1.5").seconds, 1.5);
    // 86400 seconds is still accepted here, while "wait 1e9" in the list below is too long.
    EXPECT_DOUBLE_EQ(ok("pause 86400").seconds, 86400);
    for (const char* word : {"screen", "state", "help", "quit"}) ok(word);
    // The rest of the line is kept as one target: the double space inside survives and the
    // trailing blank goes. The field's name is not split from the text at this stage.
    Command type = ok("type Name  bob the  builder ");
    EXPECT_EQ(type.kind, CommandKind::Type);
    EXPECT_EQ(type.target, "Name  bob the  builder");
    // The rows cover negative and oversized times, too many numbers (press), too few (drag), words
    // instead of numbers, missing and surplus arguments, an unknown command, and "inf", which C's
    // number parsing would accept.
    for (const char* bad : {"wait -1", "wait 1e9", "press 0.5 0.5 0.5", "release x y", "drag 0 0 1",
                            "key", "key a b", "pause", "jump", "quit now", "press inf 0", "type"})
        EXPECT_EQ(ParseCommandLine(bad).status, ParsedLine::Status::Error) << bad;
}

TEST(ScreenReportTest, TextIsOneLinePerItem) {
    ScreenReport r;
    // A line break, a tab and a backslash inside labels. Escaping the first two keeps an item on
    // one line, and doubling the backslash keeps a real one apart from the start of an escape.
    r.dialogs.push_back(
        {"Toast", {"line one\nline two", "tab\there", "back\\slash"}, {{"Ok", true}}});
    r.dialogs.push_back({"Shop", {}, {{"Buy", false}}});
    r.tappables = {"Pack"};
    r.notices = {"ad shown"};
    EXPECT_EQ(r.Text(),
              "screen\n"
              "  dialog Toast\n"
              "    label line one\\nline two\n"
              "    label tab\\there\n"
              "    label back\\\\slash\n"
              "    button Ok\n"
              "  dialog Shop\n"
              "    button Buy (not interactable)\n"
              "  tappable Pack\n"
              "  notice ad shown\n");
    EXPECT_EQ(ScreenReport{}.Text(), "screen\n");
    struct Case {
        ScreenReport::Button button;
        const char* line;
    };
    // The values are, in order, name, interactable, row words, state, reason for being blocked and
    // off screen. A word that only repeats the name is left out, and a number suffix does not
    // count: "Claim #2" with the words Win, 1/3, Claim and x15 prints Win | 1/3 | x15.
    const std::vector<Case> cases = {
        {{"Play", true, {"Play"}}, "button Play"},
        {{"Claim #2", true, {"Win", "1/3", "Claim", "x15"}}, "button Claim #2: Win | 1/3 | x15"},
        {{"Music", true, {"Music\nvolume"}, "on"}, "button Music: Music\\nvolume (on)"},
        {{"Far", true, {}, "", "", true}, "button Far (off screen)"},
        {{"Gift", false, {"00:04:59"}, "", "the next gift in 00:04:59"},
         "button Gift: 00:04:59 (not interactable: the next gift in 00:04:59)"},
        {{"Buy #1", false, {"Buy", "10"}, "", "", true},
         "button Buy #1: 10 (off screen) (not interactable)"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenReport::ButtonLine(c.button), c.line);
    // Listed in hierarchy order, a row's labels with its button.
    ScreenReport ordered;
    // The last list gives the print order, where false marks a label and true a button, followed
    // by its index. Here it is label 0, then button 0. Labels 1 and 2, "Win" and "Claim", are
    // missing from it because they belong to the button's row, so they get no line of their own.
    ordered.dialogs.push_back({"Quests",
                               {"Quests", "Win", "Claim"},
                               {{"Claim", true, {"Win", "Claim"}}},
                               {{false, 0}, {true, 0}}});
    EXPECT_EQ(ordered.Text(), "screen\n  dialog Quests\n    label Quests\n    button Claim: Win\n");
    // A label without its own line can still be found, so a test may look for text that is printed
    // only with a button.
    EXPECT_TRUE(ordered.HasLabel("Win"));
    EXPECT_EQ(StateText({{"gold", "5"}}), "state\n  gold 5\n");
    // A field shows its text and rules, and a shared name's row words are not repeated.
    ScreenReport::Button field{"Name", true, {"bob"}, "editing"};
    field.field = true;
    field.value = "bob";
    field.rules = "text, at most 12 characters";
    // The word "bob" appears once, as the quoted value, and is not repeated as a row word.
    EXPECT_EQ(ScreenReport::ButtonLine(field),
              "field Name: \"bob\" (type: text, at most 12 characters) (editing)");
    ScreenReport::Button titled{
        "Claim Win 3 rounds", true, {"Win 3 rounds", "0/3", "Claim", "x25"}};
    titled.title = "Win 3 rounds";
    // The name is made of the caption "Claim" and the title "Win 3 rounds". Both are dropped from
    // the four row words, which leaves 0/3 and x25.
    EXPECT_EQ(ScreenReport::ButtonLine(titled), "button Claim Win 3 rounds: 0/3 | x25");
}

TEST(ScreenReportTest, TickingValuesKeepTheShapeAndMakeTheStatus) {
    const std::string shown = "screen\n  dialog Home\n    label 00:04:59\n    button Gift: x15\n";
    const std::string ticked = "screen\n  dialog Home\n    label 00:04:58\n    button Gift: x150\n";
    // A run of digits becomes a single '#', so x15 and x150 have the same shape although one is
    // longer.
    EXPECT_EQ(ScreenShape(shown), ScreenShape(ticked));
    EXPECT_EQ(ScreenShape("label 00:04:59 x15"), "label #:#:# x#");
    EXPECT_NE(ScreenShape(shown), ScreenShape("screen\n  dialog Home\n    label Ready\n"));
    // Only the lines that differ are listed, joined by "; ". The leading "label" is dropped and so
    // is "button"; the unchanged dialog line does not appear.
    EXPECT_EQ(TickingStatus(shown, ticked), "00:04:58; Gift: x150");
    EXPECT_EQ(TickingStatus(shown, shown), "");
}

TEST(LineEditorTest, EditingKeepsCharactersWhole) {
    EditBuffer b;
    b.Insert("tap");
    // The last two bytes are one character in UTF-8, so cursor moves and deletions have to treat
    // them as a unit.
    b.Insert(" caf\xC3\xA9");
    b.Left();
    // One character lies behind the cursor although it takes two bytes, so the count is in
    // characters.
    EXPECT_EQ(b.CharsAfterCursor(), 1);
    b.Backspace();  // the "f"
    EXPECT_EQ(b.text(), "tap ca\xC3\xA9");
    b.End();
    b.Backspace();  // the two-byte character at once
    EXPECT_EQ(b.text(), "tap ca");
    b.Home();
    // Delete removes the character at the cursor, here the "t". After one step right the cursor
    // stands behind "a", and KillToEnd cuts "p ca".
    b.Delete();
    EXPECT_EQ(b.text(), "ap ca");
    b.Right();
    b.KillToEnd();
    EXPECT_EQ(b.text(), "a");
    b.Home();
    // The cursor is already at the start, so this move has to leave it there.
    b.Left();
    b.Backspace();  // nothing at the start
    EXPECT_EQ(b.text(), "a");
}

TEST(LineEditorTest, HistoryBrowsesBackAndReturnsToTheDraft) {
    History h;
    h.Add("screen");
    h.Add("screen");
    h.Add("  ");
    h.Add("tap Play");
    // Four calls leave two entries: the repeat of the previous line and the blank line are not
    // stored.
    EXPECT_EQ(h.entries().size(), 2u);
    // Begin keeps the unfinished line as the draft, which comes back after the newest entry below.
    h.Begin("ta");
    std::string s;
    ASSERT_TRUE(h.Older(s));
    EXPECT_EQ(s, "tap Play");
    ASSERT_TRUE(h.Older(s));
    EXPECT_EQ(s, "screen");
    // A refused step must not move the position. The next Newer gives "tap Play"; had the position
    // run past the oldest entry, it would give "screen" again.
    EXPECT_FALSE(h.Older(s));
    ASSERT_TRUE(h.Newer(s));
    EXPECT_EQ(s, "tap Play");
    ASSERT_TRUE(h.Newer(s));
    EXPECT_EQ(s, "ta");
    EXPECT_FALSE(h.Newer(s));
}

TEST(LineEditorTest, DecodesTerminalKeys) {
    struct Case {
        std::string bytes;
        EditKey key;
        size_t used;
    };
    // The last value is the number of bytes consumed. None with 0 marks an unfinished sequence,
    // such as a lone first byte of a character or "\x1b[", whose bytes have to be kept until more
    // arrive. None with 1 is a byte that is thrown away. In "\x1b[1;5C" the modifier is ignored
    // and the key is a plain Right.
    std::vector<Case> cases = {
        {"a", EditKey::Text, 1},          {"\xC3\xA9x", EditKey::Text, 2},
        {"\xC3", EditKey::None, 0},       {"\r", EditKey::Enter, 1},
        {"\x7f", EditKey::Backspace, 1},  {"\x1b[D", EditKey::Left, 3},
        {"\x1b[C", EditKey::Right, 3},    {"\x1b[A", EditKey::Up, 3},
        {"\x1b[B", EditKey::Down, 3},     {"\x1bOH", EditKey::Home, 3},
        {"\x1b[4~", EditKey::End, 4},     {"\x1b[3~", EditKey::Delete, 4},
        {"\x1b[1;5C", EditKey::Right, 6}, {"\x1b[", EditKey::None, 0},
        {"\x03", EditKey::Interrupt, 1},  {"\x04", EditKey::EndOfInput, 1},
        {"\x07", EditKey::None, 1},
    };
    for (const auto& c : cases) {
        EditKey key;
        std::string text;
        EXPECT_EQ(DecodeKey(c.bytes, key, text), c.used) << c.bytes;
        EXPECT_EQ(key, c.key) << c.bytes;
    }
}

// An empty input runs no command whatever its kind: an empty file and /dev/null alike.
TEST(ScriptInputTest, AnEmptyScriptRunsAlikeWhateverItsKind) {
    ScenarioRunner run;
    WriteFile(run.dataDir().parent_path() / "empty.txt", "");
    std::string outputs[2];
    const std::string scripts[2] = {(run.dataDir().parent_path() / "empty.txt").string(),
                                    "/dev/null"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(scripts[i]);
        std::string err;
        // Each run gets its own data directory, so the second does not continue from what the
        // first saved. With the seed and the clock fixed as well, the kind of script is the only
        // intended difference.
        const auto data = run.dataDir() / std::to_string(i);
        EXPECT_EQ(RunMain({"--data-dir", data.string(), "--seed", "1", "--clock",
                           "2026-12-26T10:00:00", "--script", scripts[i]},
                          outputs[i], err),
                  0)
            << err;
    }
    EXPECT_EQ(outputs[0], outputs[1]);
}

// Refused before the data directory is made: a folder, a missing file, an input that never
// ends.
TEST(ScriptInputTest, AScriptThatCannotBeReadWholeExitsTwo) {
    ScenarioRunner run;
    std::filesystem::create_directories(run.dataDir() / "folder");
    // /dev/zero delivers bytes without end, so a reader that waited for the end of the file would
    // hang the test. The explicit std::string gives the three list elements the same type, which
    // the braced list needs.
    for (std::string script : {(run.dataDir() / "folder").string(), std::string("/dev/zero"),
                               (run.dataDir() / "missing.txt").string()}) {
        SCOPED_TRACE(script);
        std::string out, err;
        EXPECT_EQ(
            RunMain({"--data-dir", (run.dataDir() / "d").string(), "--script", script}, out, err),
            2);
        EXPECT_NE(err.find("cannot read script " + script), std::string::npos) << err;
        EXPECT_TRUE(out.empty()) << out;
        // Checked before the data directory is made.
        EXPECT_FALSE(std::filesystem::exists(run.dataDir() / "d"));
    }
    // Also the default data directory.
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    std::string xdg = savedXdg ? savedXdg : "";
    ::setenv("XDG_DATA_HOME", (run.dataDir() / "xdg").c_str(), 1);
    std::string out, err;
    // Without --data-dir the program falls back to XDG_DATA_HOME, which now points into the
    // temporary directory, so a folder made too early would be seen there.
    EXPECT_EQ(RunMain({"--script", (run.dataDir() / "missing.txt").string()}, out, err), 2);
    EXPECT_FALSE(std::filesystem::exists(run.dataDir() / "xdg"));
    if (savedXdg)
        ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST(LogFileTest, KeepsItsLinesAndMovesAFullFileAside) {
    ScenarioRunner run;  // for its temporary directory
    const auto path = run.dataDir() / "logs" / "test.log";
    const auto older = run.dataDir() / "logs" / "test.log.1";
    {
        // The limit is 32 bytes, line ends included. The block ends the log's life before its
        // files are read.
        LogFile log(path, 32);
        log.Write("0123456789");  // 11 bytes with the line end
        log.Write("abcdefghij");  // 22
        log.Write("klmnopqrst");  // would be 33: the file moves aside first
        log.Write("uvwxyz");
    }
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The line that did not fit went whole into the new file and was not split between the two.
    EXPECT_EQ(read(older), "0123456789\nabcdefghij\n");
    EXPECT_EQ(read(path), "klmnopqrst\nuvwxyz\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    {
        // A later run goes on from the file's size.
        LogFile log(path, 32);
        // The file already holds 18 bytes (11 and 7) and this line adds 16. That makes 34, over
        // the limit of 32, so the file moves aside; a log that counted from 0 would have appended
        // the line.
        log.Write("0123456789ABCDE");
    }
    // The second move replaced test.log.1, so the first two lines of the test are gone.
    EXPECT_EQ(read(older), "klmnopqrst\nuvwxyz\n");
    EXPECT_EQ(read(path), "0123456789ABCDE\n");
}

// A bad line is named by its number, and the message quotes at most 80 characters of it with
// control characters escaped.
TEST(ScriptInputTest, LongAndBadLinesAreErrorsWithAShortQuote) {
    struct Case {
        std::string line;
        std::string message;
    };
    const std::string fill(5000, 'x');
    // 4097 bytes is one over the limit. The jump line has 4094 bytes, so it is read and refused as
    // a command; its quote holds "jump" and 76 x, which makes 80 characters.
    const std::vector<Case> cases = {
        {std::string(4097, 'w'),
         "line 2: longer than 4096 bytes: '" + std::string(80, 'w') + "...'"},
        {"jump" + fill.substr(0, 4090),
         "line 2: unknown command 'jump" + std::string(76, 'x') + "...'"},
        {"key \x1b[A\x7f", "line 2: unknown key '\\x1b[A\\x7f'"},
        {"wait 1\x01\x02", "line 2: SECONDS must be a number from 0 to 86400, not '1\\x01\\x02'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ScenarioRunner run;
        auto r = run.Run("state\n" + c.line + "\nstate\n");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.errors.find("tallyfold: " + c.message), std::string::npos)
            << r.errors.substr(r.errors.size() > 400 ? r.errors.size() - 400 : 0);
        // The state command prints a "time" line, so a count of 0 shows that even the good first
        // line did not run.
        EXPECT_EQ(r.Count("  time "), 0) << "a script with a bad line runs no line";
    }
    // A line of exactly the limit is read whole.
    ScenarioRunner run;
    // The '#' and 4095 spaces make exactly 4096 bytes, and as a comment the line runs nothing.
    auto r = run.Run("#" + std::string(4095, ' ') + "\nstate\n");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
}

TEST(ScriptInputTest, StandardInputWithoutLineEndsStopsAtTheLimit) {
    ScenarioRunner run;
    // There is no line break in 100000 bytes, so the limit has to be checked while reading and not
    // only once a line is complete.
    auto r = run.Run(std::string(100000, 'z'));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.find("line 1: longer than 4096 bytes"), std::string::npos);
}

TEST(CommandTest, ExcerptsAreShortAndEscapedAndKeepCharactersWhole) {
    struct Case {
        std::string text;
        std::string excerpt;
    };
    // The limit of 80 counts characters, not bytes: 79 letters and two two-byte characters are 81,
    // so the first of the two is kept whole and the dots follow. Exactly 80 gets no dots. The
    // explicit length 7 is needed because a C string would end at the zero byte. Bytes that form
    // no valid character are printed as escapes.
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"tab\there\nnew", "tab\\there\\nnew"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"back\\slash", "back\\\\slash"},
        {std::string(81, 'a'), std::string(80, 'a') + "..."},
        {std::string(80, 'a'), std::string(80, 'a')},
        {std::string(79, 'a') + "\xc3\xa9\xc3\xa9", std::string(79, 'a') + "\xc3\xa9..."},
        {"bad \xc3 byte \xff", "bad \\xc3 byte \\xff"},
    };
    for (const auto& c : cases) EXPECT_EQ(Excerpt(c.text), c.excerpt) << c.text;
}
