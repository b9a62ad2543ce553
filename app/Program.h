#pragma once

#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveStore.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/Command.h"
#include "app/FrontEndHooks.h"
#include "app/LogFile.h"
#include "app/Options.h"
#include "app/ScreenReport.h"
#include "platform/core/Engine.h"

namespace tallyfold {

class LineEditor;
struct TapTarget;

// The running program: one engine, the front-end hooks, and the command language on top.
// Messages of commands go to `out`; errors go to `err`. The console log goes to the log file
// in the data directory, and to `err` as well with --verbose; never to `out`.
//
// Messages (one line each): "tapped TARGET", with " (the screen did not change)" when after
// the settle neither the listing nor the player's counters differ; "typed into FIELD: "TEXT"",
// with " (it took "KEPT")" when the field's rules kept less; the refusals "not tapped: behind
// NAME in SCREEN" (the object that takes the tap at the target's point, and its open screen;
// ", NOTE" when the game tells what it is, such as a tutorial block), "not tapped: behind
// SCREEN" (the screen's own backdrop), "not tapped: TARGET is off screen", "not tapped: TARGET
// takes no taps", "not tapped: TARGET is not interactable (WHY)", "no such target: TARGET
// (closest: NAME, ...)", "not typed: no field named so, ..." and "not typed: FIELD takes no
// typing now". A command that cannot be carried out runs no frames.
class Program {
public:
    Program(ProgramOptions options, std::ostream& out, std::ostream& err);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    platform::Engine& engine() { return *engine_; }
    const ProgramOptions& options() const { return options_; }
    FrontEndHooks& hooks() { return hooks_; }
    std::ostream& out() { return out_; }

    // Called for every screen the program prints.
    std::function<void(const ScreenReport&)> onScreenPrinted;

    // After the scenes are installed: the first frame and a settle.
    void Start();
    // Runs one command; false for quit.
    bool Execute(const Command& command);
    ScreenReport Report() { return BuildScreenReport(hooks_); }
    void PrintScreen();
    // The short run of frames after each action (0.25 s).
    void Settle();

    // Headless: every command of a checked script; 0 at the end or at quit, 3 when any
    // command was refused (a summary line goes to `err`).
    int RunScript(const std::vector<CheckedScript::Line>& lines);
    // Interactive: the screen, then a prompt. The screen is printed again when what a person
    // can do changes (its shape: see ScreenShape); values that only tick are kept current in
    // a status before the prompt. While the prompt waits, the frames run in real time
    // (PassRealTime).
    int RunInteractive(LineEditor& editor);
    // Lets real time pass in frames of kFrame (a catch-up is cut at kMaxCatchUp). At most every
    // kReprintSeconds, follows the screen (Follow); returns the screen's text when it is to be
    // printed again, else nothing.
    std::string PassRealTime(double seconds);
    static constexpr double kReprintSeconds = 0.4;
    static constexpr double kMaxCatchUp = 1.0;
    // The screen's text when its shape differs from the one printed last (then it counts as
    // printed); else nothing, and the status follows what ticked.
    std::string Follow();
    // What ticked since the screen was printed (TickingStatus); empty when nothing did.
    const std::string& status() const { return status_; }

    // A script point (fractions from the top-left) in engine pixels (bottom-left origin).
    platform::Vector2 ToScreen(float x, float y) const;

    static constexpr double kSettleSeconds = 0.25;
    static constexpr double kFrame = 1.0 / 60.0;

    // Commands refused so far (no such target, not tapped, nothing to answer, ...).
    int refusals() const { return refusals_; }

    // The line that starts each run in the logs: the seed, the clock and the version.
    std::string RunMarkText() const;

private:
    // Prints the message of a command that could not be carried out and counts it.
    void Refuse(const std::string& message);
    void WriteRunMarks();
    void Tap(const std::string& target);
    // `type [FIELD] TEXT`.
    void Type(const std::string& line);
    // Whether a tap at `t` reaches it; else refuses, saying why.
    bool Reaches(const TapTarget& t, const std::string& target);
    void PressAndLift(platform::Vector2 point);
    // What a tap could change: the listing and the player's counters.
    std::string Fingerprint();
    void Drag(const Command& c);
    // "not tapped: behind NAME in SCREEN" for what takes a tap meant for another object.
    std::string BlockedMessage(platform::GameObject& front);

    ProgramOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    // The console log's way to the log file and (with --verbose) to `err`; cut at shutdown
    // so a late line from another thread goes nowhere.
    struct LogTarget {
        std::mutex mutex;
        std::ostream* err = nullptr;
        std::unique_ptr<LogFile> file;
    };
    std::shared_ptr<LogTarget> log_;
    int logSink_ = 0;
    // The player's stores in the data directory; they outlive the engine, whose teardown
    // hooks may still write.
    std::unique_ptr<platform::PreferenceStore> prefs_;
    std::unique_ptr<platform::SaveStore> saves_;
    std::unique_ptr<platform::Engine> engine_;
    FrontEndHooks hooks_;
    std::string shown_;  // the screen printed last
    std::string status_;
    double sincePrint_ = 0;
    double realBehind_ = 0;  // real seconds not yet played as a frame
    int refusals_ = 0;
    int line_ = 0;  // the script line being run
    int firstRefusedLine_ = 0;
    std::string firstRefusal_;
};

using SceneInstaller = std::function<void(Program&)>;

// Extras for running the program in-process (tests).
struct RunHooks {
    SceneInstaller scenes;                              // default: InstallScenes
    std::function<void(const ScreenReport&)> onScreen;  // every printed screen
    std::function<void(Program&)> atEnd;                // after the commands, before shutdown
};

// The whole program: options (without the program name), data directory, scenes, then
// the commands from --script, from the terminal (interactive) or from `in`. Options and the
// script are checked before anything is made in the data directory. Returns the exit
// status: 0, 2 for a bad command line or a malformed script line, 3 when a command of the
// script was refused, 1 when the data directory cannot be used.
int RunProgram(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err, bool terminal, const RunHooks& hooks = {});

// The scenes of the program (app/Scenes.cpp).
void InstallScenes(Program& program);

}  // namespace tallyfold
